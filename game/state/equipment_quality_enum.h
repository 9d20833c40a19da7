#pragma once

// The grades of a piece of equipment, worst first. Records and save files store the integers,
// so the member order is part of the file format.
namespace sandtable::WeaponConstant::EQUIPMENT_QUALITY_ENUM {

enum Value { DEFECTIVE, FLAW, COMMON, FINE, EXCELLENT, LEGEND };

}  // namespace sandtable::WeaponConstant::EQUIPMENT_QUALITY_ENUM
