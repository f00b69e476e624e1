/*
 * Builds the layout rows of the shared display parts. The add functions append a parent row first
 * and then the rows placed in it by name, so a renamed parent must be renamed in its children too.
 * The button functions return a single Row instead, leaving it to the caller where in the list it
 * goes and whether more is set on it.
 */
#include "game/kitchen/HudLayout.h"

namespace kitchen::layout {

void addHintHand(std::vector<LayoutRow>& rows) {
  rows.push_back(sprite("HintHand", "HintBG.png").parked().depth(12));
  rows.push_back(sprite("HintHandGlow", "HintBGround.png").in("HintHand").centre().depth(12).motion(turn(3.0f)));
}

// The panel, its slots and their icons and labels take their names from n, so each kitchen can
// keep its own node names. Slots, icons and labels are also numbered by k, which ties an icon and
// a label to the slot with the same number.
void addTargetPanel(std::vector<LayoutRow>& rows, const TargetPanelNames& n) {
  rows.push_back(sprite(n.panel, "25_6_19_VKT_target_popback.png").at(60, 630).shift(EdgeShift::MinusToolPos).depth(5));
  rows.push_back(sprite(n.back, "25_6_19_VKT_target_popback_new.png").in(n.panel).at(44, -15).depth(-1).scale(1.1f));
  rows.push_back(
      node(NodeKind::SystemLabel, n.title, 0, "Target").in(n.panel).centre().depth(1).text("arial", 25, true));
  // Entry 0 is filler so that k indexes directly: slot 1 sits at x 16 and slot 2 at x 68, both at
  // y -32.
  constexpr float slotX[3] = {0, 16, 68};
  constexpr std::string_view icon[3] = {"", "25_6_19_VKT_targetpop1.png", "25_6_19_VKT_targetpop2.png"};
  for (int k = 1; k <= 2; ++k) {
    // The second slot pulses too, but only on a level with two targets.
    Row slot = sprite(n.slot, k, "25_6_19_VKT_targetpop1.png").in(n.panel).at(slotX[k], -32);
    if (k == 1) slot.motion(targetPulse());
    // The vector keeps its own copy, so anything set on slot has to be set before this point.
    rows.push_back(slot);
    rows.push_back(sprite(n.icon, k, icon[k]).in(n.slot, k).centre());
    rows.push_back(node(NodeKind::SystemLabel, n.label, k, "Target")
                       .in(n.slot, k)
                       .at(28, 13)
                       .depth(1)
                       .text("arial", 15, false)
                       .tag(0));
  }
}

Row levelButton() {
  return sprite("LevelBtn", "UI_Level.png")
      .at(60, 700)
      .shift(EdgeShift::MinusBtnPos)
      .depth(15)
      .motion(bounce(0.05f, 1.25f));
}
Row pauseButton() { return sprite("PauseBtn", "UI_Pause.png").at(160, 700).shift(EdgeShift::MinusBtnPos).depth(15); }
Row hintButton() {
  return sprite("HintBtn", "25_6_19_VKT_HintPopBtn.png")
      .at(855, 700)
      .shift(EdgeShift::PlusToolPos)
      .depth(5)
      .motion(bounce(0.25f, 1.75f));
}
// The image name holds a %d that NameArg::Language has filled by language, so the art needs one
// image for each language number in use.
Row moreGamesButton() {
  return sprite("MoreGamesBtn", "UI_MoreGames%d.png")
      .nameArg(NameArg::Language)
      .at(960, 700)
      .shift(EdgeShift::PlusBtnPos)
      .depth(15)
      .motion(bounce(0, 1.5f));
}

// Depth 500 is far above the 5 to 15 that the other top-level rows here use, so the overlay can
// cover them. The picture and the label are both placed in PauseLayer and belong to it.
void addPauseLayer(std::vector<LayoutRow>& rows) {
  rows.push_back(sprite("PauseLayer", "25_6_19_VKT_paused.png").parked().depth(500).opacity(255));
  rows.push_back(
      sprite("PauseText", "25_6_19_VKT_ptxt%d.png").nameArg(NameArg::Language).in("PauseLayer").at(655, 600).depth(50));
  rows.push_back(node(NodeKind::TtfLabel, "PauseLabel", 0, "Tap to Resume")
                     .in("PauseLayer")
                     .at(655, 350)
                     .text("fonts/NotoSansCJKsc-Regular.otf", 50, true, true));
}

// The bar starts at 0 percent, and the icon is added after it at the same centre.
void addStarBar(std::vector<LayoutRow>& rows) {
  rows.push_back(sprite("StarBarBack", "25_6_19_VKT_PA_StarPB.png").at(435, 740).depth(15));
  rows.push_back(
      node(NodeKind::HorizontalBar, "StarBar", 0, "25_6_19_VKT_PA_StarPP.png").in("StarBarBack").centre().percent(0));
  rows.push_back(sprite("StarIcon", "25_6_19_VKT_PA_StarPS1.png").in("StarBarBack").centre());
}

// The plate's name comes from the caller and is also the label's parent name, while the label is
// ClockLabel whichever plate is used.
void addClock(std::vector<LayoutRow>& rows, std::string_view plate, std::string_view startText) {
  rows.push_back(sprite(plate, "25_6_19_VKT_PA_Timer.png").at(620, 740).depth(15));
  rows.push_back(node(NodeKind::TtfLabel, "ClockLabel", 0, startText)
                     .in(plate)
                     .at(75, 20)
                     .literal()
                     .text("fonts/FRADMCN.TTF", 25, false));
}

}  // namespace kitchen::layout
