#pragma once
// Runs headless-host scripts: one command a line, '#' starts a comment.
// Commands live in a table so later parts of the game can add their own.
//
// Exit status of a run: 0 when every expect held, 1 when one failed (the run
// goes on, so every failure is shown) or a command could not act (no such
// node: the run stops), 2 on a line that is not a valid command (the run
// stops at once).
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

namespace sim {

enum class Outcome { Ok, ExpectFailed, Failed, BadLine };

struct CommandResult {
  Outcome outcome = Outcome::Ok;
  std::string message;  // printed for anything but Ok
  static CommandResult ok() { return {}; }
  static CommandResult expectFailed(std::string m) { return {Outcome::ExpectFailed, std::move(m)}; }
  static CommandResult failed(std::string m) { return {Outcome::Failed, std::move(m)}; }
  static CommandResult bad(std::string m) { return {Outcome::BadLine, std::move(m)}; }
};

using Args = std::vector<std::string>;

struct Command {
  std::string usage;   // e.g. "tap X Y"
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;
  // Runs before the host starts its first scene (store and clock set-up).
  bool beforeStart = false;
  std::function<CommandResult(const Args&)> run;
};

class ScriptRunner {
 public:
  explicit ScriptRunner(std::ostream& out) : out_(out) {}

  // `name` may have two words ("key back", "app pause"): the table is looked
  // up with two words first, then one.
  void add(const std::string& name, Command command);
  bool has(const std::string& name) const { return commands_.contains(name); }

  // Called once before the first command that is not marked beforeStart.
  void setStarter(std::function<void()> starter) { starter_ = std::move(starter); }

  int runScript(std::istream& in);
  // One line; returns its outcome (already printed).
  Outcome runLine(const std::string& line, int lineNumber);

  int expectsRun() const { return expects_; }
  int expectsFailed() const { return expectFailures_; }


 private:
  void ensureStarted();

  std::ostream& out_;
  std::map<std::string, Command> commands_;
  std::function<void()> starter_;
  bool started_ = false;
  int expects_ = 0;
  int expectFailures_ = 0;
};

// Splits on blanks; "double quotes" keep blanks inside one word.
std::vector<std::string> splitWords(const std::string& line);

}  // namespace sim
