#pragma once
// The registration of the records and community views: the ranking behind the hall's Rank tab,
// the statistics summary, the per-machine statistics and their row and bar templates.

namespace community {

// Registers every template of the records and community views.
void Register();

// The statistics templates (StatisticsViews.cpp).
void RegisterStatisticsTemplates();

}  // namespace community
