#pragma once

#include "engine/core/variant.h"

namespace engine {
class CanvasItem;
}

// How the goods and character screens name and mark an item.
namespace sandtable::EquipmentDisplay {

// The quality name in brackets before the item's name, but the plain name for COMMON and for
// treasures; a uid without a catalogue row shows the uid. `values` are the resolved record.
engine::String display_name(const engine::Dictionary& values, const engine::String& uid);

// Shows the marker tinted in the quality's colour; hides it for COMMON, none or an unknown grade.
void mark_quality(engine::CanvasItem& marker, const engine::Variant& quality);

}  // namespace sandtable::EquipmentDisplay
