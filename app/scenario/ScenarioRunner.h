#pragma once
// Plays a scenario script against the real game with a virtual clock.
//
// Exit status: 0 when every line ran and every check held; 1 at the first
// failed check ("FILE:LINE: expected X, got Y"); 2 for a line that cannot
// run ("FILE:LINE: reason"). Query commands print their value on `out`;
// the one failure line goes to `err`.
#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/scenario/Tokenizer.h"
#include "engine/Reflection.h"

namespace scenario {

class ScenarioRunner {
 public:
  ScenarioRunner(app::GameApp& game, std::optional<std::string> profile_path, std::ostream& out,
                 std::ostream& err);

  int RunFile(const std::string& path);
  int Run(const std::string& file_name, std::istream& script);

  // Commands that kits add (the touch-input kit's hold, release, tap and
  // axis; the ad networks' network). A handler returns a value when the
  // command is a query; it throws LineError for a line it cannot run.
  using Command = std::function<std::optional<ls::Value>(const std::vector<Token>& args)>;
  static void AddCommand(const std::string& name, Command command);

 private:
  struct Result {
    Result(ls::Value v, const ls::TypeDesc* t = nullptr, std::string s = "")
        : value(std::move(v)), type(t), shown(std::move(s)) {}
    ls::Value value;
    const ls::TypeDesc* type = nullptr;  // for enum names and float rounding
    std::string shown;                   // what the query prints, when not the value
  };

  void StartGame();
  void RunLine(const std::vector<Token>& tokens);
  // A query command from tokens[begin, end); nullopt when it is not one.
  std::optional<Result> Query(const std::vector<Token>& tokens, size_t begin, size_t end);
  void Expect(const std::vector<Token>& tokens);
  void Until(const std::vector<Token>& tokens);
  // Whether a check holds; `message` says what was expected and what came.
  bool Check(const std::vector<Token>& tokens, size_t begin, size_t end, std::string* message);
  bool LogCheck(const std::string& kind, const std::vector<Token>& tokens, size_t begin, size_t end,
                std::string* message);
  void Load(const Token& scene, bool hold);
  void Frames(long count);
  void Set(const std::vector<Token>& tokens);
  std::optional<ls::Value> Call(const std::vector<Token>& tokens, size_t begin, size_t end);
  void Profile(const std::vector<Token>& tokens);
  void Move(const std::vector<Token>& tokens);
  std::optional<Result> Network(const std::vector<Token>& tokens, size_t begin, size_t end);

  app::GameApp& game_;
  std::optional<std::string> profilePath_;
  std::ostream& out_;
  std::ostream& err_;
  double frameTime_ = 1.0 / 60.0;
  size_t logMark_ = 0;
  size_t openedMark_ = 0;
  size_t shownMark_ = 0;
};

}  // namespace scenario
