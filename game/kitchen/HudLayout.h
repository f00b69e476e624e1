#pragma once
// Heads-up display rows both kitchens build alike: the tutorial pointer, the
// target panel, the top buttons, the pause overlay, the star bar and the
// clock. The kitchens name some of these nodes differently.
#include <string_view>
#include <vector>

#include "game/kitchen/LayoutBuilder.h"

namespace kitchen::layout {

void addHintHand(std::vector<LayoutRow>& rows);
void addTargetPanel(std::vector<LayoutRow>& rows, const TargetPanelNames& names);
Row levelButton();
Row pauseButton();
Row hintButton();
Row moreGamesButton();
void addPauseLayer(std::vector<LayoutRow>& rows);
void addStarBar(std::vector<LayoutRow>& rows);
void addClock(std::vector<LayoutRow>& rows, std::string_view plate, std::string_view startText);

}  // namespace kitchen::layout
