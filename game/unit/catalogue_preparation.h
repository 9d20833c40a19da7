#pragma once

// The catalogue steps of start-up: rows completed with their keys, the hair styles by gender
// and the soldier registry. Start-up runs them; tools and tests that need the catalogues call
// them alone.
namespace sandtable::CataloguePreparation {

void run();

}  // namespace sandtable::CataloguePreparation
