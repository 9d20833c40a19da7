#pragma once

#include <functional>

// The calls that floors below the campaign make by name on the campaign state: the next
// battle's weather after a campaign win, and a save of the campaign file when a hero's points
// change in the team menu. Start-up hands in the campaign state's own functions; until then
// (tools and tests that build a screen alone) they do nothing.
namespace sandtable::CampaignCalls {

struct Served {
  std::function<void()> random_weather;
  std::function<void()> save_async;
};

void serve(Served calls);

void random_weather();
void save_async();

}  // namespace sandtable::CampaignCalls
