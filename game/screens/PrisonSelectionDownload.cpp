// The chooser's download popup: the second prison's pack fetched while the
// player waits, then prison 2 opened for free.
#include <cstdio>

#include "engine/content/Label.h"
#include "engine/content/ProgressBar.h"
#include "engine/core/Ease.h"
#include "game/screens/PrisonSelection.h"
#include "game/screens/PrisonSelectionLayout.h"
#include "game/shell/ContentPackSettings.h"
#include "game/shell/DownloadManager.h"
#include "game/shell/EngineHooks.h"
#include "game/shell/GameState.h"
#include "game/shell/GeneratorClass.h"
#include "game/shell/PopupParts.h"
#include "game/shell/SavedKeys.h"

namespace game {

using namespace chooser;
using popup::NamedSprite;

namespace {

// Used for both schedule and unschedule; if the two names differed, the poll would go on after the
// popup had closed.
constexpr const char* kPollTimer = "Check_Progress";
constexpr int kDownloadDepth = 5;

// The doubled percent sign prints one, so 42 gives "42 %". The buffer has ample room for the
// longest int.
std::string PercentText(int percent) {
  char text[32];
  std::snprintf(text, sizeof text, "%d %%", percent);
  return text;
}

}  // namespace

// Builds the whole popup once and parks the layer out of the way; ShowDownPopup brings it back.
// The title, track, rings and percent text are children of the popup, so scaling the popup scales
// them all, while the backdrop hangs on the layer itself.
void PrisonSelection::BuildDownloadPopup() {
  downloadLayer_ = engine::Layer::create();
  downloadLayer_->setName("DownloadLayer");
  addChild(downloadLayer_, kDownloadDepth);
  Park(*downloadLayer_);

  NamedSprite(downloadLayer_, "DownloadBackdrop", kBackdrop, kCentre);
  downloadPopup_ = NamedSprite(downloadLayer_, "DownloadPopup", kDownloadPopup, kCentre);
  downloadPopup_->setScale(0);
  const engine::Vec2 centre = Gen.GetCenter(downloadPopup_);
  NamedSprite(downloadPopup_, "DownloadTitle", popup::WithNumber(kDownloadTitle, LanNo), centre);
  engine::Sprite* track =
      NamedSprite(downloadPopup_, "DownloadTrack", kBarTrack, {centre.x, centre.y - kBarBelowCentre});
  downloadBar_ = Gen.GetHorizontalProgress(track, 0, kBarFront, Gen.GetCenter(track));
  downloadBar_->setName("DownloadBar");

  const engine::Vec2 ringAt{centre.x, centre.y - kRingBelowCentre};
  for (int ring = 1; ring <= 2; ++ring) {
    engine::Sprite* sprite =
        NamedSprite(downloadPopup_, popup::NumberedName("DownloadRing", ring), popup::WithNumber(kRing, ring), ringAt);
    // The two rings share one centre and turn against each other, a full turn each way in three
    // seconds.
    const float turn = ring == 1 ? 360.0f : -360.0f;
    sprite->runAction(engine::repeatForever(engine::rotateBy(kRingTurnSeconds, turn)));
  }
  downloadPercent_ = popup::NamedLabel(downloadPopup_, "DownloadPercent", "0%", kPercentFont, ringAt,
                                       kPercentFontSize, kPercentColour);
}

void PrisonSelection::ShowDownPopup() {
  // A pack unpacked while no chooser polled (the player had left) must not
  // open prison 2 before this download has even begun.
  is_extracted = false;
  downloadLayer_->setPosition({0, 0});
  downloadPopup_->setScale(0);
  // The poll and the download start when the opening animation ends, and the poll is scheduled
  // first so that it is already running when the download is requested. The touch lock is not
  // taken here, though Check_Progress releases it at the end.
  downloadPopup_->runAction(engine::sequence(
      engine::easeBackOut(engine::scaleTo(kDownloadOpenSeconds, 1)), engine::callFunc([this] {
        schedule(kPollTimer, [this](float dt) { Check_Progress(dt); }, 0);
        DownloadManager::GetDownloadFile(PackUrl(), std::string(kPackName));
      })));
}

void PrisonSelection::Check_Progress(float /*dt*/) {
  downloadBar_->setPercentage(float(Percentagevalue));
  downloadPercent_->setString(PercentText(Percentagevalue));
  // A value of 98 still shows "98 %", while 99 already shows a full bar and "100 %".
  if (Percentagevalue >= kShownAsFull) {
    downloadBar_->setPercentage(100);
    downloadPercent_->setString(PercentText(100));
    Percentagevalue = 0;
  }
  // The percentage does not decide the end: a full bar still waits for this flag, which stands for
  // the unpacked pack. Clearing it at once makes the steps below run a single time for each pack.
  if (!is_extracted) return;
  is_extracted = false;
  Unlock();
  unschedule(kPollTimer);
  SetPrison2Open();
  // True under this key means prison 2 is open, despite the key's name; TryUnlock saves the same
  // value. No coins or diamonds are taken on this path.
  SaveStore().setBool(keys::PrisonLock(2), true);
  SaveStore().flush();
  // Parking waits for the shrink to finish, since the backdrop belongs to the layer and would
  // otherwise vanish before the popup.
  downloadPopup_->runAction(engine::sequence(engine::easeBackIn(engine::scaleTo(kPopupSeconds, 0)),
                                             engine::callFunc([this] { Park(*downloadLayer_); })));
}

}  // namespace game
