/*
 * Turns each script line into a table lookup and a call: comment cut, words split, command
 * matched, arguments counted, host started if needed, result printed and returned. runScript maps
 * the outcomes to an exit status and decides whether to read on. The starter runs at most once.
 */
#include "hostlib/ScriptRunner.h"

#include <istream>
#include <ostream>

namespace sim {

std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::string current;
  // haveWord tells an empty quoted word from no word at all: "" gives one empty argument, while
  // two blanks in a row give none.
  bool inQuotes = false, haveWord = false;
  for (char c : line) {
    if (c == '"') {
      inQuotes = !inQuotes;
      haveWord = true;
    } else if (!inQuotes && (c == ' ' || c == '\t' || c == '\r')) {
      if (haveWord) words.push_back(std::move(current));
      current.clear();
      haveWord = false;
    } else {
      current += c;
      haveWord = true;
    }
  }
  if (haveWord) words.push_back(std::move(current));
  return words;
}

void ScriptRunner::add(const std::string& name, Command command) { commands_[name] = std::move(command); }

void ScriptRunner::ensureStarted() {
  if (started_) return;
  // Set before the call, so a starter that comes back here does not start twice.
  started_ = true;
  if (starter_) starter_();
}

Outcome ScriptRunner::runLine(const std::string& rawLine, int lineNumber) {
  // Without a '#', find gives npos and the whole line stays. Quotes are not considered yet, so a
  // '#' inside them also begins a comment.
  std::string line = rawLine.substr(0, rawLine.find('#'));
  Args words = splitWords(line);
  if (words.empty()) return Outcome::Ok;

  const Command* command = nullptr;
  std::size_t used = 0;
  if (words.size() >= 2) {
    auto it = commands_.find(words[0] + " " + words[1]);
    if (it != commands_.end()) { command = &it->second; used = 2; }
  }
  if (!command) {
    auto it = commands_.find(words[0]);
    if (it != commands_.end()) { command = &it->second; used = 1; }
  }
  if (!command) {
    out_ << "line " << lineNumber << ": unknown command: " << line << "\n";
    return Outcome::BadLine;
  }
  Args args(words.begin() + static_cast<std::ptrdiff_t>(used), words.end());
  // Checked before the start and the call, so run may index its first minArgs arguments freely.
  if (args.size() < command->minArgs || args.size() > command->maxArgs) {
    out_ << "line " << lineNumber << ": usage: " << command->usage << "\n";
    return Outcome::BadLine;
  }
  if (!command->beforeStart) ensureStarted();
  const bool isExpect = words[0] == "expect";
  if (isExpect) ++expects_;
  CommandResult result = command->run(args);
  switch (result.outcome) {
    case Outcome::Ok: break;
    case Outcome::ExpectFailed:
      ++expectFailures_;
      out_ << "line " << lineNumber << ": FAILED " << line << "\n  " << result.message << "\n";
      break;
    case Outcome::Failed:
      out_ << "line " << lineNumber << ": ERROR " << line << "\n  " << result.message << "\n";
      break;
    case Outcome::BadLine:
      out_ << "line " << lineNumber << ": " << result.message << "\n";
      break;
  }
  return result.outcome;
}

int ScriptRunner::runScript(std::istream& in) {
  std::string line;
  int number = 0;
  bool failed = false;
  while (std::getline(in, line)) {
    ++number;
    switch (runLine(line, number)) {
      case Outcome::Ok: break;
      case Outcome::ExpectFailed: failed = true; break;
      case Outcome::Failed: return 1;
      case Outcome::BadLine: return 2;
    }
  }
  // A script that is empty or holds only beforeStart commands still starts the host.
  ensureStarted();
  return failed ? 1 : 0;
}

}  // namespace sim
