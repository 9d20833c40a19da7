/*
 * Forwards named calls to functions kept in one static Served, which serve replaces whole. An
 * empty slot is skipped, because invoking an empty std::function throws.
 */
#include "game/state/campaign_calls.h"

#include <utility>

namespace sandtable::CampaignCalls {

namespace {

Served& served() {
  static Served calls;
  return calls;
}

void call(const std::function<void()>& served_call) {
  if (served_call) served_call();
}

}  // namespace

void serve(Served calls) { served() = std::move(calls); }

void random_weather() { call(served().random_weather); }

void save_async() { call(served().save_async); }

}  // namespace sandtable::CampaignCalls
