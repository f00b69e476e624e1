#pragma once
// The game's process-wide state. Every screen reads and writes these values
// directly by name; arrays are indexed from 1 (element 0 and row 0 unused)
// and per-prison tables take the prison first (ALLLvlStar[prison][level]).
//
// The values live in one GameStateData object so that their initial values
// are written once (the member initialisers) and ResetGameState() can bring
// them all back for a test; the plain names below are references into it.
#include <array>
#include <cstddef>
#include <string>

namespace game {

template <class T, std::size_t N>
using Row = std::array<T, N>;
template <class T, std::size_t Rows, std::size_t Cols>
using Grid = std::array<std::array<T, Cols>, Rows>;

// Where the loading screen goes next.
enum LevelView : int { VIEW_TITLE = 0, VIEW_LEVEL_MAP = 1 };

enum TargetKind : int {
  TARGET_COINS = 1,
  TARGET_CUSTOMERS = 2,
  TARGET_FOOD = 3,
  TARGET_NO_DUSTBIN = 4,
  TARGET_NO_LOST_CUSTOMER = 5,
};

enum BoostKind : int {
  BOOST_PATIENCE_BOMB = 1,
  BOOST_NO_BURNING = 2,
  BOOST_DOUBLE_TIPS = 3,
  BOOST_QUICK_COOKING = 4,
};

enum CurrencyKind : int { CURRENCY_COINS = 1, CURRENCY_DIAMONDS = 2, CURRENCY_GROCERY = 3 };

struct FrameSize {
  float width = 0;
  float height = 0;
};

struct GameStateData {
  // Navigation and play
  int Prison_No = 1;
  int LEVEL_NO = 1;
  int LanNo = 1;
  int LEVELVIEWNO = VIEW_TITLE;
  int MUSIC = 1;
  int PURCHASE_POPUP_ITEM = CURRENCY_COINS;

  // Progress and unlocks
  Row<bool, 100> isLvlUnlocked{};
  Row<int, 100> LvlStar{};
  Grid<bool, 10, 100> ALLisLvlUnlocked{};
  Grid<int, 10, 100> ALLLvlStar{};
  Row<bool, 15> ISFOODUNLOCKED{};
  Row<bool, 10> ISTOOLUNLOCKED{};
  Grid<bool, 20, 25> ISALLFOODUNLOCKED{};
  Grid<bool, 10, 25> ISALLTOOLUNLOCKED{};

  // Level design (constant, filled at launch) and level setup
  Grid<bool, 55, 6> ISTARGETON{};
  Grid<int, 55, 3> TARGETTIME{};
  Row<int, 55> INCTARGET{};
  Grid<int, 100, 5> ACHMTDATA{};
  Grid<int, 55, 6> TARGETVALUE{};
  int LPTIME = 0;
  int RECIPETYPE3 = 0;
  Row<bool, 5> ISBOOSTACTIVE{};
  Row<int, 5> TOTALBOOSTITEM{};

  // Achievements and statistics
  Row<int, 100> ACHMTSTAR{};
  Row<int, 15> TOTALFOODSERVED{};
  Grid<int, 25, 15> ALLTOTALFOODSERVED{};
  Row<int, 10> TOTALBOOSTUSED{};
  int TOTALDAYSPLAYED = 0;
  int TOTALCOINEARNED = 0;
  int TOTALSPINUSED = 0;
  int TOTALSMUSED = 0;
  int TOTALCUSTSERVED = 0;
  int TOTALVIDEODONE = 0;
  int TOTALPURCHASEDONE = 0;
  int TOTALLEVELCOMP = 0;

  // Real-time clocks
  int TOTAL_GROCERY = 0;
  bool IFGROCINCVAL = false;
  int GROCINCSEC = 0;
  int GROCINCMIN = 0;
  int INTGROCMIN = 0;
  int INTGROCHOUR = 0;
  int INTGROCSEC = 0;
  int INTGROCDAY = 0;
  // Whether GROCINCSEC holds a countdown computed in this process (by a
  // resume, the level map or Play); until then a pause keeps the saved stamp.
  bool GroceryCountdownKnown = false;
  bool ISSPINOPEN = false;
  int INITDATE = 0;
  int INITMONTH = 0;
  int INITYEAR = 0;
  int INITHOUR = 0;
  int INITMINUTE = 0;
  int INITSECOND = 0;
  int wsm = 0;
  int wss = 0;
  int SpineNo = 0;

  // Tutorial and popups
  bool ISHINTACTIVE = false;
  int HINTACTIVENO = 14;
  int HINTTOUCHNO = 100;  // the kitchen's STEP_WAIT
  bool ISPOPOPEN = false;

  // Rewarded video handshake
  bool IS_REWARD_COMPLTED = false;
  bool IS_REWARD_CLOSED = false;
  bool IS_REWARD_AVAIL = false;

  // Screen flags
  bool isSpineView = false;
  bool ISACHIVEPOPUP = false;
  bool freespinactive = false;
  bool ISACHMTAVAIL = false;
  bool AdLable = false;
  bool IS_SM_SPIN = false;  // the unlock machine is open

  // Start-up facts
  FrameSize WinSize{};
  FrameSize ResolutionSize{};
  float Device_Resosultion_Height = 0;
  bool iPhone5 = false;
  int BtnPosI5 = 0;
  int ToolPosI5 = 0;
  std::string RESPATH_P2{};

  // Pack download
  int Percentagevalue = 0;
  bool is_extracted = false;
};

extern GameStateData gameState;

// Every global back to its value at process start.
void ResetGameState();

inline int& Prison_No = gameState.Prison_No;
inline int& LEVEL_NO = gameState.LEVEL_NO;
inline int& LanNo = gameState.LanNo;
inline int& LEVELVIEWNO = gameState.LEVELVIEWNO;
inline int& MUSIC = gameState.MUSIC;
inline int& PURCHASE_POPUP_ITEM = gameState.PURCHASE_POPUP_ITEM;

inline auto& isLvlUnlocked = gameState.isLvlUnlocked;
inline auto& LvlStar = gameState.LvlStar;
inline auto& ALLisLvlUnlocked = gameState.ALLisLvlUnlocked;
inline auto& ALLLvlStar = gameState.ALLLvlStar;
inline auto& ISFOODUNLOCKED = gameState.ISFOODUNLOCKED;
inline auto& ISTOOLUNLOCKED = gameState.ISTOOLUNLOCKED;
inline auto& ISALLFOODUNLOCKED = gameState.ISALLFOODUNLOCKED;
inline auto& ISALLTOOLUNLOCKED = gameState.ISALLTOOLUNLOCKED;

inline auto& ISTARGETON = gameState.ISTARGETON;
inline auto& TARGETTIME = gameState.TARGETTIME;
inline auto& INCTARGET = gameState.INCTARGET;
inline auto& ACHMTDATA = gameState.ACHMTDATA;
inline auto& TARGETVALUE = gameState.TARGETVALUE;
inline int& LPTIME = gameState.LPTIME;
inline int& RECIPETYPE3 = gameState.RECIPETYPE3;
inline auto& ISBOOSTACTIVE = gameState.ISBOOSTACTIVE;
inline auto& TOTALBOOSTITEM = gameState.TOTALBOOSTITEM;

inline auto& ACHMTSTAR = gameState.ACHMTSTAR;
inline auto& TOTALFOODSERVED = gameState.TOTALFOODSERVED;
inline auto& ALLTOTALFOODSERVED = gameState.ALLTOTALFOODSERVED;
inline auto& TOTALBOOSTUSED = gameState.TOTALBOOSTUSED;
inline int& TOTALDAYSPLAYED = gameState.TOTALDAYSPLAYED;
inline int& TOTALCOINEARNED = gameState.TOTALCOINEARNED;
inline int& TOTALSPINUSED = gameState.TOTALSPINUSED;
inline int& TOTALSMUSED = gameState.TOTALSMUSED;
inline int& TOTALCUSTSERVED = gameState.TOTALCUSTSERVED;
inline int& TOTALVIDEODONE = gameState.TOTALVIDEODONE;
inline int& TOTALPURCHASEDONE = gameState.TOTALPURCHASEDONE;
inline int& TOTALLEVELCOMP = gameState.TOTALLEVELCOMP;

inline int& TOTAL_GROCERY = gameState.TOTAL_GROCERY;
inline bool& IFGROCINCVAL = gameState.IFGROCINCVAL;
inline int& GROCINCSEC = gameState.GROCINCSEC;
inline int& GROCINCMIN = gameState.GROCINCMIN;
inline int& INTGROCMIN = gameState.INTGROCMIN;
inline int& INTGROCHOUR = gameState.INTGROCHOUR;
inline int& INTGROCSEC = gameState.INTGROCSEC;
inline int& INTGROCDAY = gameState.INTGROCDAY;
inline bool& GroceryCountdownKnown = gameState.GroceryCountdownKnown;
inline bool& ISSPINOPEN = gameState.ISSPINOPEN;
inline int& INITDATE = gameState.INITDATE;
inline int& INITMONTH = gameState.INITMONTH;
inline int& INITYEAR = gameState.INITYEAR;
inline int& INITHOUR = gameState.INITHOUR;
inline int& INITMINUTE = gameState.INITMINUTE;
inline int& INITSECOND = gameState.INITSECOND;
inline int& wsm = gameState.wsm;
inline int& wss = gameState.wss;
inline int& SpineNo = gameState.SpineNo;

inline bool& ISHINTACTIVE = gameState.ISHINTACTIVE;
inline int& HINTACTIVENO = gameState.HINTACTIVENO;
inline int& HINTTOUCHNO = gameState.HINTTOUCHNO;
inline bool& ISPOPOPEN = gameState.ISPOPOPEN;

inline bool& IS_REWARD_COMPLTED = gameState.IS_REWARD_COMPLTED;
inline bool& IS_REWARD_CLOSED = gameState.IS_REWARD_CLOSED;
inline bool& IS_REWARD_AVAIL = gameState.IS_REWARD_AVAIL;

inline bool& isSpineView = gameState.isSpineView;
inline bool& ISACHIVEPOPUP = gameState.ISACHIVEPOPUP;
inline bool& freespinactive = gameState.freespinactive;
inline bool& ISACHMTAVAIL = gameState.ISACHMTAVAIL;
inline bool& AdLable = gameState.AdLable;
inline bool& IS_SM_SPIN = gameState.IS_SM_SPIN;

inline FrameSize& WinSize = gameState.WinSize;
inline FrameSize& ResolutionSize = gameState.ResolutionSize;
inline float& Device_Resosultion_Height = gameState.Device_Resosultion_Height;
inline bool& iPhone5 = gameState.iPhone5;
inline int& BtnPosI5 = gameState.BtnPosI5;
inline int& ToolPosI5 = gameState.ToolPosI5;
inline std::string& RESPATH_P2 = gameState.RESPATH_P2;

inline int& Percentagevalue = gameState.Percentagevalue;
inline bool& is_extracted = gameState.is_extracted;

}  // namespace game
