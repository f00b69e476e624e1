/*
 * Parses the text tables of a piece into notes and chords timed in sixteenths from its start, and
 * works out how many frames a step and the loop last. Melodies, chords and accompaniment patterns
 * are cut into tokens by words(); drum lines are read character by character. Accompaniments need
 * the chords from readChords first, since their degrees only become keys against the chord
 * sounding at that step. The small parsers throw plain reasons, and their callers here catch many
 * of these to add the bar and token through bad().
 */
#include "soundgen/Score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

#include "soundgen/Audio.h"

namespace qb::soundgen {
namespace {

// Builds the exception without throwing it. Bars count from 0 in the code and from 1 in the
// message.
std::invalid_argument bad(int bar, std::string_view token, std::string_view why) {
  return std::invalid_argument("bar " + std::to_string(bar + 1) + ", '" + std::string(token) + "': " + std::string(why));
}

// Tokens split by spaces; a bar line is a token of its own even when
// written against its neighbours.
std::vector<std::string_view> words(std::string_view text) {
  // The tokens are views into text, so text must outlive them. "C|G" gives "C", "|", "G", and two
  // bar lines in a row give two tokens.
  std::vector<std::string_view> out;
  const auto separates = [](char c) { return std::isspace(static_cast<unsigned char>(c)) || c == '|'; };
  std::size_t at = 0;
  while (at < text.size()) {
    if (text[at] == '|') out.push_back(text.substr(at++, 1));
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    std::size_t end = at;
    while (end < text.size() && !separates(text[end])) ++end;
    if (end > at) out.push_back(text.substr(at, end - at));
    at = end;
  }
  return out;
}

// Sets used to the number of characters read, so that callers can slice off what follows: an
// octave in keyOf, a chord quality in readChords. Adding 12 before the remainder wraps flats below
// C: "Cb" is 0 - 1 = -1, which becomes 11.
int pitchClass(std::string_view name, std::size_t& used) {
  static const std::map<char, int> letters{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
  const auto letter = name.empty() ? letters.end() : letters.find(name[0]);
  if (letter == letters.end()) throw std::invalid_argument("not a note name");
  int pc = letter->second;
  used = 1;
  if (name.size() > 1 && (name[1] == '#' || name[1] == 'b')) {
    pc += name[1] == '#' ? 1 : -1;
    used = 2;
  }
  return (pc + 12) % 12;
}

// The limit of three digits keeps std::stoi from overflowing, and the digit test rules out signs.
int wholeNumber(std::string_view text) {
  if (text.empty() || text.size() > 3 || !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
    throw std::invalid_argument("not a whole number");
  return std::stoi(std::string(text));
}

// "what:length" -> {what, length}
std::pair<std::string_view, int> split(std::string_view token) {
  const auto colon = token.find(':');
  if (colon == std::string_view::npos) throw std::invalid_argument("needs ':length'");
  const int length = wholeNumber(token.substr(colon + 1));
  if (length <= 0) throw std::invalid_argument("length must be at least one sixteenth");
  return {token.substr(0, colon), length};
}

// Walks "token token | token ..." bar by bar, checking every bar is full.
template <class OnToken>
void readBars(std::string_view text, int bars, OnToken onToken) {
  // onToken gets the token and its absolute step, and returns its length. step counts within the
  // bar and returns to 0 only at a bar line, so a note cannot be held across one.
  int bar = 0, step = 0;
  for (const std::string_view token : words(text)) {
    if (token == "|") {
      if (step != kStepsPerBar) throw bad(bar, token, "the bar holds " + std::to_string(step) + " sixteenths, not 16");
      ++bar;
      step = 0;
      continue;
    }
    if (bar >= bars) throw bad(bar, token, "past the piece's last bar");
    try {
      step += onToken(token, bar * kStepsPerBar + step);
    } catch (const std::invalid_argument& e) {
      throw bad(bar, token, e.what());
    }
    if (step > kStepsPerBar) throw bad(bar, token, "runs over the bar line");
  }
  if (step != 0) throw bad(bar, "|", "the last bar is not closed");
  if (bar != bars) throw bad(bar, "|", "the part has " + std::to_string(bar) + " bars, the piece " + std::to_string(bars));
}

// Beats carry a little more weight than the notes between them.
int accented(int velocity, int start) {
  // Velocity 84 becomes 90 on a beat (start 4), stays 84 on an eighth between beats (start 2) and
  // drops to 78 on the other sixteenths (start 3).
  const int lift = start % 4 == 0 ? 6 : (start % 2 == 0 ? 0 : -6);
  return std::clamp(velocity + lift, 1, 127);
}

const std::map<std::string, std::vector<int>, std::less<>>& chordQualities() {
  // degreeOffset reads the first three tones by position as degrees 1, 3 and 5, so every row needs
  // at least three, in that order.
  static const std::map<std::string, std::vector<int>, std::less<>> table{
      {"", {0, 4, 7}},        {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},  {"maj7", {0, 4, 7, 11}},
      {"m7", {0, 3, 7, 10}},  {"sus4", {0, 5, 7}},     {"sus2", {0, 2, 7}},   {"dim", {0, 3, 6}},
      {"add9", {0, 4, 7, 14}}, {"6", {0, 4, 7, 9}},
  };
  return table;
}

// Semitones above the root for a degree counted up the chord as up a scale.
int degreeOffset(int degree, const std::vector<int>& tones) {
  if (degree < 1) throw std::invalid_argument("degrees count from 1");
  // Degree 10 gives octave 9 / 7 = 1 and within 9 % 7 + 1 = 3: the chord's third an octave up, 16
  // semitones in a major chord.
  const int octave = (degree - 1) / 7, within = (degree - 1) % 7 + 1;
  int semis = 0;
  switch (within) {
    case 1: semis = tones[0]; break;
    case 3: semis = tones[1]; break;
    case 5: semis = tones[2]; break;
    // A fourth tone of 12 or more, such as the 14 of "add9", is no seventh, so the octave is
    // played instead. In a "6" chord this degree gives the sixth, 9.
    case 7: semis = tones.size() > 3 && tones[3] < 12 ? tones[3] : 12; break;
    // Degrees between the chord tones are fixed distances from the root, whatever the quality.
    case 2: semis = 2; break;
    case 4: semis = 5; break;
    case 6: semis = 9; break;
  }
  return semis + 12 * octave;
}

}  // namespace

int keyOf(std::string_view pitch) {
  std::size_t used = 0;
  const int pc = pitchClass(pitch, used);
  const int octave = wholeNumber(pitch.substr(used));
  // B#/Cb cross the octave line the way their letter says.
  const int letterOctaveFix = (pitch[0] == 'C' && pc == 11) ? -1 : (pitch[0] == 'B' && pc == 0) ? 1 : 0;
  // "C4" is 12 * 5 + 0 = 60. "B#4" is 12 * 6 + 0 = 72, the same key as C5, and "Cb4" is 12 * 4 +
  // 11 = 59, the same as B3.
  const int key = 12 * (octave + 1 + letterOctaveFix) + pc;
  if (key < 0 || key > 127) throw std::invalid_argument("outside the MIDI range");
  return key;
}

std::vector<Note> readMelody(std::string_view notes, int bars, int velocity, int transpose) {
  std::vector<Note> out;
  readBars(notes, bars, [&](std::string_view token, int start) {
    const auto [what, length] = split(token);
    // A rest adds no note, but its length is still returned so that the bar fills up.
    if (what != "r") out.push_back({start, length, keyOf(what) + transpose, accented(velocity, start)});
    return length;
  });
  return out;
}

std::vector<Chord> readChords(std::string_view chords, int bars) {
  std::vector<Chord> out;
  std::vector<std::string_view> bar;
  int index = 0;
  // Chord lengths depend on how many share the bar, so nothing is emitted until the bar ends. In
  // "F G |" each lasts 16 / 2 = 8 steps; in the third bar (index 2) the second one starts at 2 *
  // 16 + 8 = 40.
  const auto close = [&](std::string_view token) {
    if (bar.empty() || kStepsPerBar % static_cast<int>(bar.size()) != 0) throw bad(index, token, "a bar holds 1, 2 or 4 chords");
    const int length = kStepsPerBar / static_cast<int>(bar.size());
    for (std::size_t i = 0; i < bar.size(); ++i) {
      std::size_t used = 0;
      try {
        const int root = pitchClass(bar[i], used);
        const auto quality = chordQualities().find(bar[i].substr(used));
        if (quality == chordQualities().end()) throw std::invalid_argument("unknown chord quality");
        out.push_back({index * kStepsPerBar + static_cast<int>(i) * length, length, root, quality->second});
      } catch (const std::invalid_argument& e) {
        throw bad(index, bar[i], e.what());
      }
    }
    bar.clear();
    ++index;
  };
  for (const std::string_view token : words(chords)) {
    if (token == "|") close(token);
    else bar.push_back(token);
  }
  // The closing bar line may be left out here, unlike in a melody.
  if (!bar.empty()) close("|");
  if (index != bars) throw bad(index, "|", "the progression has " + std::to_string(index) + " bars, the piece " + std::to_string(bars));
  return out;
}

std::vector<Note> playAccompaniment(const Accompaniment& part, const std::vector<Chord>& chords, int bars) {
  struct Step {
    int offset, length;
    std::vector<int> degrees;  // empty: a rest
  };
  std::vector<Step> rhythm;
  int offset = 0;
  for (const std::string_view token : words(part.pattern)) {
    try {
      const auto [what, length] = split(token);
      Step step{offset, length, {}};
      if (what != "r") {
        // "1.3.5" is cut at each dot into 1, 3 and 5. The loop also runs when at equals the size,
        // so a trailing dot leaves an empty degree, which wholeNumber rejects.
        for (std::size_t at = 0; at <= what.size();) {
          const std::size_t dot = std::min(what.find('.', at), what.size());
          step.degrees.push_back(wholeNumber(what.substr(at, dot - at)));
          at = dot + 1;
        }
      }
      rhythm.push_back(std::move(step));
      offset += length;
    } catch (const std::invalid_argument& e) {
      throw bad(0, token, e.what());
    }
  }
  if (offset != kStepsPerBar) throw bad(0, part.pattern, "the pattern holds " + std::to_string(offset) + " sixteenths, not 16");

  std::vector<Note> out;
  for (int bar = 0; bar < bars; ++bar) {
    for (const Step& step : rhythm) {
      const int start = bar * kStepsPerBar + step.offset;
      // The chord is chosen by the note's start alone, so a note held past a change keeps its
      // first chord.
      const auto chord = std::find_if(chords.begin(), chords.end(), [start](const Chord& c) { return start >= c.start && start < c.start + c.length; });
      if (step.degrees.empty() || chord == chords.end()) continue;
      // Finds the first key at or above lowestRoot with the chord's pitch class. From 53, an F (5)
      // stays at 53 and a C gives 53 + (0 - 5 + 12) % 12 = 60.
      const int rootKey = part.lowestRoot + (chord->root - part.lowestRoot % 12 + 12) % 12;
      const bool change = part.rootOnChange && start == chord->start;
      for (const int degree : step.degrees) {
        const int key = rootKey + (change ? 0 : degreeOffset(degree, chord->tones));
        out.push_back({start, step.length, std::clamp(key, 0, 127), accented(part.velocity, start)});
        // On a change one root stands in for the step's whole stack of degrees.
        if (change) break;
      }
    }
  }
  return out;
}

std::vector<Note> playDrums(const DrumLine& line, int bars) {
  std::string steps;
  for (const char c : line.steps) {
    if (std::isspace(static_cast<unsigned char>(c))) continue;
    if (c != 'X' && c != 'x' && c != 'o' && c != '.') throw bad(static_cast<int>(steps.size()) / kStepsPerBar, std::string(1, c), "drum steps are X, x, o or .");
    steps.push_back(c);
  }
  if (steps.empty() || steps.size() % kStepsPerBar != 0) throw bad(0, line.steps, "drum lines hold whole bars of 16 steps");
  std::vector<Note> out;
  for (int step = 0; step < bars * kStepsPerBar; ++step) {
    // The line starts over when it runs out: with 64 steps written, step 70 plays step 6. A line
    // longer than the piece is cut off.
    const char c = steps[static_cast<std::size_t>(step) % steps.size()];
    if (c == '.') continue;
    // At velocity 60 an 'X' plays at 75, an 'x' at 60 and an 'o' at 36.
    const double weight = c == 'X' ? 1.25 : c == 'x' ? 1.0 : 0.6;
    out.push_back({step, 1, line.key, std::clamp(static_cast<int>(std::lround(line.velocity * weight)), 1, 127)});
  }
  return out;
}

std::string restBars(int bars) {
  std::string out;
  for (int i = 0; i < bars; ++i) out += "r:16 | ";
  return out;
}

std::string drumBarOfCycle(std::string_view steps, int bar, int cycleBars) {
  std::string out;
  // A bar outside 0 .. cycleBars - 1 matches nothing and leaves the whole cycle silent.
  for (int i = 0; i < cycleBars; ++i) out += i == bar ? std::string(steps) + " " : std::string(kStepsPerBar, '.') + " ";
  return out;
}

// A beat is 60 / bpm seconds and holds four steps, so a step at 75 beats a minute lasts 0.2 s. The
// result stays fractional, and loopFrames rounds only the total.
double framesPerStep(const Piece& piece) { return kRate * 60.0 / piece.bpm / 4.0; }

std::size_t loopFrames(const Piece& piece) {
  return static_cast<std::size_t>(std::llround(framesPerStep(piece) * kStepsPerBar * piece.bars));
}

}  // namespace qb::soundgen
