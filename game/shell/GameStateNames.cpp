/*
 * Turns a text such as "LvlStar[3]" into a pointer to one int or bool inside gameState, then reads
 * or writes through it. Parse splits the text into a name and indices, Resolve finds the name in a
 * compile-time table, and the table's function walks the member's arrays down to one element. A
 * failure at any stage comes back as an empty optional, so a write touches gameState only once the
 * whole expression has resolved.
 */
#include "game/shell/GameStateNames.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <span>

#include "game/shell/GameState.h"

namespace game {
namespace {

// ToCell sets exactly one of the two pointers, so readers and writers test `number` and may
// otherwise dereference `flag`.
struct Cell {
  int* number = nullptr;
  bool* flag = nullptr;
};

// Both overloads take a non-const reference, so a table member whose elements are neither int nor
// bool fails to compile instead of being converted into a temporary.
Cell ToCell(int& value) { return {&value, nullptr}; }
Cell ToCell(bool& value) { return {nullptr, &value}; }

template <class T>
constexpr bool kIsArray = false;
template <class T, std::size_t N>
constexpr bool kIsArray<std::array<T, N>> = true;

// Peels off one array level per index. For "ALLLvlStar[2][11]" it picks element 2, calls itself
// with {11}, then with an empty span, and so reaches the scalar.
template <class T>
std::optional<Cell> Index(T& value, std::span<const std::size_t> indices) {
  if constexpr (kIsArray<T>) {
    // The empty test has to come first, because front() on an empty span is undefined. An array
    // named with too few indices is refused here, one with too many at the scalar.
    if (indices.empty() || indices.front() >= value.size()) return std::nullopt;
    return Index(value[indices.front()], indices.subspan(1));
  } else {
    if (!indices.empty()) return std::nullopt;
    return ToCell(value);
  }
}

// Every instantiation has the same signature, which lets members of different shapes share the one
// pointer type in Entry.
template <auto Member>
std::optional<Cell> Lookup(std::span<const std::size_t> indices) {
  return Index(gameState.*Member, indices);
}

struct Entry {
  std::string_view name;
  std::optional<Cell> (*lookup)(std::span<const std::size_t>);
};

// The name written once: the text and the member cannot drift apart.
#define QB_GLOBAL(member) \
  Entry { #member, &Lookup<&GameStateData::member> }

constexpr std::array kEntries = {
    QB_GLOBAL(Prison_No), QB_GLOBAL(LEVEL_NO), QB_GLOBAL(LanNo), QB_GLOBAL(LEVELVIEWNO),
    QB_GLOBAL(MUSIC), QB_GLOBAL(PURCHASE_POPUP_ITEM),
    QB_GLOBAL(isLvlUnlocked), QB_GLOBAL(LvlStar), QB_GLOBAL(ALLisLvlUnlocked), QB_GLOBAL(ALLLvlStar),
    QB_GLOBAL(ISFOODUNLOCKED), QB_GLOBAL(ISTOOLUNLOCKED), QB_GLOBAL(ISALLFOODUNLOCKED),
    QB_GLOBAL(ISALLTOOLUNLOCKED),
    QB_GLOBAL(ISTARGETON), QB_GLOBAL(TARGETTIME), QB_GLOBAL(INCTARGET), QB_GLOBAL(ACHMTDATA),
    QB_GLOBAL(TARGETVALUE), QB_GLOBAL(LPTIME), QB_GLOBAL(RECIPETYPE3), QB_GLOBAL(ISBOOSTACTIVE),
    QB_GLOBAL(TOTALBOOSTITEM),
    QB_GLOBAL(ACHMTSTAR), QB_GLOBAL(TOTALFOODSERVED), QB_GLOBAL(ALLTOTALFOODSERVED),
    QB_GLOBAL(TOTALBOOSTUSED), QB_GLOBAL(TOTALDAYSPLAYED), QB_GLOBAL(TOTALCOINEARNED),
    QB_GLOBAL(TOTALSPINUSED), QB_GLOBAL(TOTALSMUSED), QB_GLOBAL(TOTALCUSTSERVED),
    QB_GLOBAL(TOTALVIDEODONE), QB_GLOBAL(TOTALPURCHASEDONE), QB_GLOBAL(TOTALLEVELCOMP),
    QB_GLOBAL(TOTAL_GROCERY), QB_GLOBAL(IFGROCINCVAL), QB_GLOBAL(GROCINCSEC), QB_GLOBAL(GROCINCMIN),
    QB_GLOBAL(INTGROCMIN), QB_GLOBAL(INTGROCHOUR), QB_GLOBAL(INTGROCSEC), QB_GLOBAL(INTGROCDAY),
    QB_GLOBAL(GroceryCountdownKnown), QB_GLOBAL(ISSPINOPEN), QB_GLOBAL(INITDATE),
    QB_GLOBAL(INITMONTH), QB_GLOBAL(INITYEAR), QB_GLOBAL(INITHOUR), QB_GLOBAL(INITMINUTE),
    QB_GLOBAL(INITSECOND), QB_GLOBAL(wsm), QB_GLOBAL(wss), QB_GLOBAL(SpineNo),
    QB_GLOBAL(ISHINTACTIVE), QB_GLOBAL(HINTACTIVENO), QB_GLOBAL(HINTTOUCHNO), QB_GLOBAL(ISPOPOPEN),
    QB_GLOBAL(IS_REWARD_COMPLTED), QB_GLOBAL(IS_REWARD_CLOSED), QB_GLOBAL(IS_REWARD_AVAIL),
    QB_GLOBAL(isSpineView), QB_GLOBAL(ISACHIVEPOPUP), QB_GLOBAL(freespinactive),
    QB_GLOBAL(ISACHMTAVAIL), QB_GLOBAL(AdLable), QB_GLOBAL(IS_SM_SPIN),
    QB_GLOBAL(iPhone5), QB_GLOBAL(BtnPosI5), QB_GLOBAL(ToolPosI5),
    QB_GLOBAL(Percentagevalue), QB_GLOBAL(is_extracted),
};

#undef QB_GLOBAL

// Parse refuses a third index, so a member nested deeper than this could be listed but never
// reached.
constexpr std::size_t kMaxIndices = 2;

struct Parsed {
  std::string_view name;
  std::array<std::size_t, kMaxIndices> indices{};
  std::size_t count = 0;
};

// "NAME", "NAME[i]" or "NAME[i][j]" with decimal indices.
std::optional<Parsed> Parse(std::string_view text) {
  Parsed parsed;
  const auto open = text.find('[');
  // Without a '[' `open` is npos and substr takes the whole text. "[3]" gives an empty name and is
  // refused.
  parsed.name = text.substr(0, open);
  if (parsed.name.empty()) return std::nullopt;
  std::string_view rest = open == std::string_view::npos ? std::string_view{} : text.substr(open);
  while (!rest.empty()) {
    const auto close = rest.find(']');
    // Checking the front on each pass refuses stray text after a bracket, as in "LanNo[1]x". The
    // count check keeps the store below inside the array.
    if (rest.front() != '[' || close == std::string_view::npos || parsed.count == kMaxIndices)
      return std::nullopt;
    const std::string_view digits = rest.substr(1, close - 1);
    std::size_t index = 0;
    // from_chars takes no sign or leading space for an unsigned value and reports overflow as an
    // error. Comparing `end` refuses a partly read number such as "3x".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
      return std::nullopt;
    parsed.indices[parsed.count++] = index;
    rest.remove_prefix(close + 1);
  }
  return parsed;
}

std::optional<Cell> Resolve(std::string_view expression) {
  const auto parsed = Parse(expression);
  if (!parsed) return std::nullopt;
  const auto entry = std::ranges::find(kEntries, parsed->name, &Entry::name);
  if (entry == kEntries.end()) return std::nullopt;
  // The span covers only the indices that were given; the zero-filled spare slots would otherwise
  // count as real ones.
  return entry->lookup(std::span(parsed->indices.data(), parsed->count));
}

}  // namespace

std::optional<int> ReadGlobal(std::string_view expression) {
  const auto cell = Resolve(expression);
  if (!cell) return std::nullopt;
  return cell->number ? *cell->number : static_cast<int>(*cell->flag);
}

bool WriteGlobal(std::string_view expression, int value) {
  const auto cell = Resolve(expression);
  if (!cell) return false;
  if (cell->number) {
    *cell->number = value;
  } else {
    *cell->flag = value != 0;
  }
  return true;
}

// The views point at string literals, so they stay valid after the vector is gone.
std::vector<std::string_view> GlobalNames() {
  std::vector<std::string_view> names;
  names.reserve(kEntries.size());
  for (const auto& entry : kEntries) names.push_back(entry.name);
  return names;
}

}  // namespace game
