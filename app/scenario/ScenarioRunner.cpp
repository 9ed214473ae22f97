/*
 * Plays a script line by line against a running game and turns the outcome into a status: 0 when
 * the script ends, 1 when a check does not hold, 2 for a bad line or a failure in the game. Run
 * loads the first scene, then passes the tokens of a line to RunLine, which acts on the game or
 * falls back to Query. Expect and Until reach the same Query through Check, so what a query line
 * prints can also be compared. Frames advances the game by the scripted frame length, while the
 * log, link and ad queries look back to marks that `log mark` moves.
 */
#include "app/scenario/ScenarioRunner.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>

#include "adnet/Simulation.h"
#include "adnet/korv/KorvSimulator.h"
#include "adnet/pellan/PellanSimulator.h"
#include "app/scenario/Address.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PrefStore.h"
#include "engine/Register.h"
#include "engine/Time.h"
#include "engine/Ui.h"

namespace scenario {
namespace {

// A check that did not hold: exit status 1.
struct CheckFailed {
  // The text without file and line number, which Run puts in front.
  std::string message;
};

// A static inside the function exists from the first call on, so commands can be registered during
// static initialisation in any order. All runners share the map.
std::map<std::string, ScenarioRunner::Command>& Extensions() {
  static std::map<std::string, ScenarioRunner::Command> commands;
  return commands;
}

// The whole token has to match, and a quoted one is always text: in `expect text Title == "<"` the
// last token is a value.
bool IsOperator(const Token& t) {
  static const char* ops[] = {"==", "!=", "<", "<=", ">", ">=", "~="};
  if (t.quoted) return false;
  for (const char* op : ops)
    if (t.text == op) return true;
  return false;
}

std::string Fixed3(double v) {
  char buf[64];
  // Values that would round to zero become plain 0.0, because a tiny negative number would
  // otherwise print as "-0.000".
  std::snprintf(buf, sizeof buf, "%.3f", std::abs(v) < 0.0005 ? 0.0 : v);
  return buf;
}

void NeedArgs(const std::vector<Token>& tokens, size_t begin, size_t end, size_t count,
              const char* usage) {
  // begin points at the command word itself, hence the extra one: "frames 10" spans 2 tokens for a
  // count of 1.
  if (end - begin != count + 1) throw LineError(std::string("usage: ") + usage);
  (void)tokens;
}

// Zero is accepted here; a caller that cannot use it, such as `frametime`, checks for it itself.
double Seconds(const Token& token) {
  ls::Value v = ToValue(token);
  if (!v.IsNumber() || v.AsDouble() < 0)
    throw LineError("expected seconds, got \"" + token.text + "\"");
  return v.AsDouble();
}

// An expected value as the query's type reads it (enumerator names become
// their numbers).
ls::Value Expected(const ls::Value& raw, const ls::TypeDesc* type) {
  // A script may write an enum value by name or by number. Names are turned into numbers here
  // because Holds would otherwise compare a number with text; a name that is not in the list is an
  // error in the script, not a failed check.
  if (type && type->kind == ls::Kind::Enum && raw.IsString()) {
    int number = 0;
    if (!type->ParseEnum(raw, &number)) {
      std::string names;
      for (const auto& [n, v] : type->enumerators) names += (names.empty() ? "" : ", ") + n;
      throw LineError("\"" + raw.AsString() + "\" is not one of " + names);
    }
    return ls::Value(number);
  }
  return raw;
}

bool Holds(const ls::Value& got, const std::string& op, const ls::Value& want,
           const ls::TypeDesc* type) {
  if (got.IsNumber() && want.IsNumber()) {
    double a = got.AsDouble();
    double b = want.AsDouble();
    // A float field compares at float precision, so 0.1 matches a stored 0.1f.
    if ((type && type->kind == ls::Kind::Float) || (got.IsFloat() && !want.IsInt())) {
      // Widened to double, a stored 0.1f is about 0.1000000015 and differs from the script's 0.1.
      // Rounding both to float makes them equal. Without a float type, a whole number in the
      // script keeps the comparison in double.
      a = double(float(a));
      b = double(float(b));
    }
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    if (op == ">=") return a >= b;
    // `~=` uses the unrounded values with a fixed tolerance: 1.00005 matches 1, and 1.001 does
    // not.
    return std::abs(got.AsDouble() - want.AsDouble()) <= 1e-4;
  }
  if (op == "~=") return false;
  const std::string a = got.ToString();
  const std::string b = want.ToString();
  // A number and a non-number have no order, so `<` and its kin do not hold between them; equality
  // still compares their text. Two texts are ordered character by character, so "10" comes before
  // "9".
  if (got.IsNumber() != want.IsNumber() && (op != "==" && op != "!=")) return false;
  if (op == "==") return a == b;
  if (op == "!=") return a != b;
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  return a >= b;
}

template <class T>
T* Need(const Target& target, const std::string& address, const char* what) {
  // The address may name the component directly or through a reference. If it is of another type,
  // its object is searched, so a reference to a label still finds a button beside it.
  if (auto* c = dynamic_cast<T*>(target.AsComponent())) return c;
  ls::SceneObject* o = target.AsObject();
  if (!o) throw LineError(address + " is none");
  if (T* c = o->GetComponent<T>()) return c;
  throw LineError(address + " has no " + what);
}

ls::SceneObject* NeedObject(const Target& target, const std::string& address) {
  ls::SceneObject* o = target.AsObject();
  // Tells an empty reference, which may be filled later in the game, from an address that could
  // not give an object at all.
  if (!o && target.kind == Target::Kind::Slot && target.slot.type->kind == ls::Kind::Ref)
    throw LineError(address + " is none");
  if (!o) throw LineError(address + " is not an object");
  return o;
}

}  // namespace

// A second registration under the same name replaces the first. RunLine tries its own commands
// before these, so an extension cannot take over a name such as "press".
void ScenarioRunner::AddCommand(const std::string& name, Command command) {
  Extensions()[name] = std::move(command);
}

// The streams are held by reference and must outlive the runner. The profile path is kept so that
// `restart` can open the same profile again.
ScenarioRunner::ScenarioRunner(app::GameApp& game, std::optional<std::string> profile_path,
                               std::ostream& out, std::ostream& err)
    : game_(game), profilePath_(std::move(profile_path)), out_(out), err_(err) {}

int ScenarioRunner::RunFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    err_ << path << ":0: cannot open the script: " << std::strerror(errno) << "\n";
    return 2;
  }
  return Run(path, in);
}

int ScenarioRunner::Run(const std::string& file_name, std::istream& script) {
  std::string line;
  int number = 0;
  // Puts the "file:line:" prefix before the message and returns the status, so a catch block can
  // report and leave in one statement. The number is still 0 while the first scene loads.
  auto fail = [&](int status, const std::string& message) {
    err_ << file_name << ":" << number << ": " << message << "\n";
    return status;
  };
  try {
    StartGame();
  } catch (const LineError& e) {
    return fail(2, e.what());
  }
  while (std::getline(script, line)) {
    // Blank lines are counted too, so that the number matches the line in an editor.
    ++number;
    try {
      std::vector<Token> tokens = Tokenize(line);
      if (tokens.empty()) continue;
      RunLine(tokens);
      out_.flush();
    } catch (const CheckFailed& e) {
      // Output is flushed before the error is written, so that results printed by earlier lines
      // come out ahead of the message that ends the run.
      out_.flush();
      return fail(1, e.message);
    } catch (const LineError& e) {
      out_.flush();
      return fail(2, e.what());
    } catch (const std::exception& e) {
      // Anything else thrown while a line runs is put down to the game and ends the script with
      // status 2, like a bad line.
      out_.flush();
      return fail(2, std::string("the game failed: ") + e.what());
    }
  }
  return 0;
}

void ScenarioRunner::StartGame() {
  ls::Engine& engine = game_.engine();
  if (engine.buildTable().empty()) throw LineError("the build table has no scenes");
  Load(Token{"#0", false}, false);
  // Log checks can reach back to lines written while the first scene was loading, whereas links
  // and ads are counted from the end of that load. The marks are therefore set after Load.
  logMark_ = 0;
  openedMark_ = ls::Application::openedUrls().size();
  shownMark_ = adnet::ShownLog::Count();
}

void ScenarioRunner::Frames(long count) {
  // Frames last exactly the scripted time however long they take to compute, so a script does not
  // depend on the speed of the machine.
  for (long i = 0; i < count; ++i) game_.engine().RunFrame(frameTime_);
}

void ScenarioRunner::Load(const Token& scene, bool hold) {
  ls::Engine& engine = game_.engine();
  int index = -1;
  const std::string& name = scene.text;
  // An unquoted "#2" is position 2 in the build table, counted from 0; quoted, the same text is
  // looked up as a scene name.
  if (!scene.quoted && name.size() > 1 && name[0] == '#') {
    ls::Value v = ToValue(Token{name.substr(1), false});
    if (!v.IsInt()) throw LineError("bad build position " + name);
    index = int(v.AsInt());
    if (index < 0 || size_t(index) >= engine.buildTable().size())
      throw LineError("no scene at build position " + name.substr(1) + " (the build table has " +
                      std::to_string(engine.buildTable().size()) + ")");
  } else {
    index = engine.FindBuildIndex(name);
    if (index < 0) throw LineError("unknown scene " + name);
  }
  std::string error;
  if (!engine.LoadSceneNow(index, hold, &error)) throw LineError(error);
  // A held scene gets no frame, which leaves the script room to set fields before the scene starts
  // running. Otherwise one frame runs at once, so the next line sees the scene after its first
  // frame.
  if (!hold) Frames(1);
}

// Commands that act are tried first, then registered extensions, then queries. Some words serve
// both ways: `log mark` and `profile set` are handled here, while `log` and `profile get KEY` fall
// through to Query.
void ScenarioRunner::RunLine(const std::vector<Token>& tokens) {
  const std::string& command = tokens[0].text;
  const size_t n = tokens.size();
  ls::Engine& engine = game_.engine();

  if (command == "expect") return Expect(tokens);
  if (command == "until") return Until(tokens);
  if (command == "load" || command == "open") {
    NeedArgs(tokens, 0, n, 1, "load NAME | load #N");
    return Load(tokens[1], command == "open");
  }
  if (command == "frames") {
    NeedArgs(tokens, 0, n, 1, "frames N");
    ls::Value v = ToValue(tokens[1]);
    if (!v.IsInt() || v.AsInt() < 0)
      throw LineError("expected a number of frames, got \"" + tokens[1].text + "\"");
    return Frames(long(v.AsInt()));
  }
  if (command == "seconds") {
    NeedArgs(tokens, 0, n, 1, "seconds S");
    // Rounds up, so the wait is not shorter than asked: 0.25 s at 0.1 s a frame is 2.5 and runs 3
    // frames. The small subtraction keeps a quotient that rounding left just above a whole number
    // from costing an extra frame.
    return Frames(long(std::ceil(Seconds(tokens[1]) / frameTime_ - 1e-9)));
  }
  if (command == "frametime") {
    NeedArgs(tokens, 0, n, 1, "frametime S");
    double s = Seconds(tokens[1]);
    // Zero would make the division in `seconds` meaningless and keep `until` from ever reaching
    // its limit.
    if (s <= 0) throw LineError("a frame lasts more than 0 seconds");
    frameTime_ = s;
    return;
  }
  if (command == "restart") {
    // "restart open" stops before the first scene's hooks run, so that a
    // script can choose that scene's settings (the ad mediator's) with set.
    const bool open = n == 2 && tokens[1].text == "open";
    if (!open) NeedArgs(tokens, 0, n, 0, "restart | restart open");
    game_.Restart();
    // The profile is opened again before the first scene loads, so that the scene starts from the
    // stored values. The log, link and ad marks and the frame length carry over the restart.
    if (profilePath_) app::OpenProfile(profilePath_, false);
    Load(Token{"#0", false}, open);
    return;
  }
  if (command == "set") return Set(tokens);
  if (command == "press") {
    NeedArgs(tokens, 0, n, 1, "press ADDR");
    Need<ls::Button>(Resolve(tokens[1].text, engine), tokens[1].text, "button")->Press();
    return;
  }
  if (command == "activate" || command == "deactivate") {
    NeedArgs(tokens, 0, n, 1, "activate ADDR | deactivate ADDR");
    NeedObject(Resolve(tokens[1].text, engine), tokens[1].text)->SetActive(command == "activate");
    return;
  }
  if (command == "move") return Move(tokens);
  if (command == "copy") {
    // copy ADDR N: N copies beside the object, under its parent, in rows of
    // twenty 2 m apart (+x along a row, +z row after row).
    NeedArgs(tokens, 0, n, 2, "copy ADDR N");
    ls::SceneObject* original = NeedObject(Resolve(tokens[1].text, engine), tokens[1].text);
    ls::Value v = ToValue(tokens[2]);
    if (!v.IsInt() || v.AsInt() < 1)
      throw LineError("expected a number of copies, got \"" + tokens[2].text + "\"");
    // The place is read once, so the copies are laid out from one fixed point.
    const glm::vec3 at = original->transform().position();
    // Counting starts at 1 because place 0 is the original's own. Copy 1 stands at +2 m in x and
    // copy 19 at +38 m; copy 20 starts the next row at x +0, z +2 m.
    for (int i = 1; i <= v.AsInt(); ++i)
      engine.Instantiate(*original,
                         at + glm::vec3(float(i % 20) * 2.0f, 0.0f, float(i / 20) * 2.0f),
                         original->transform().rotation(), original->transform().parent());
    return;
  }
  if (command == "profile" && n >= 2 && (tokens[1].text == "set" || tokens[1].text == "wipe"))
    return Profile(tokens);
  if (command == "log" && n == 2 && tokens[1].text == "mark") {
    // The three marks move together, so later `log`, `opened` and `network shown` queries all look
    // at the time since this line.
    logMark_ = ls::Log::LineCount();
    openedMark_ = ls::Application::openedUrls().size();
    shownMark_ = adnet::ShownLog::Count();
    return;
  }
  if (command == "key") {
    NeedArgs(tokens, 0, n, 1, "key escape | key delete");
    if (tokens[1].text == "escape")
      ls::Input::QueueKeyDown(ls::KeyCode::Escape);
    else if (tokens[1].text == "delete")
      ls::Input::QueueKeyDown(ls::KeyCode::Delete);
    else
      throw LineError("unknown key " + tokens[1].text + " (escape or delete)");
    return;
  }
  if (command == "online") {
    NeedArgs(tokens, 0, n, 1, "online true|false");
    ls::Value v = ToValue(tokens[1]);
    if (!v.IsBool()) throw LineError("expected true or false, got \"" + tokens[1].text + "\"");
    ls::Application::SetInternetReachable(v.AsBool());
    return;
  }
  if (command == "call") {
    if (auto v = Call(tokens, 0, n)) out_ << v->ToString() << "\n";
    return;
  }
  if (command == "network") {
    if (auto shown = Network(tokens, 0, n)) out_ << shown->value.ToString() << "\n";
    return;
  }
  if (command == "hold" || command == "release" || command == "tap") {
    NeedArgs(tokens, 0, n, 1, "hold NAME | release NAME | tap NAME");
    input::ScriptedInput& scripted = game_.scriptedInput();
    const std::string& name = tokens[1].text;
    // A false result is taken to mean that the input has no button of that name.
    const bool known = command == "hold"      ? scripted.Hold(name)
                       : command == "release" ? scripted.Release(name)
                                              : scripted.Tap(name);
    if (!known) throw LineError("unknown input button " + name);
    return;
  }
  if (command == "axis") {
    NeedArgs(tokens, 0, n, 2, "axis NAME VALUE");
    ls::Value v = ToValue(tokens[2]);
    if (!v.IsNumber()) throw LineError("expected a number, got \"" + tokens[2].text + "\"");
    if (!game_.scriptedInput().SetAxis(tokens[1].text, float(v.AsDouble())))
      throw LineError("unknown input axis " + tokens[1].text);
    return;
  }
  if (auto it = Extensions().find(command); it != Extensions().end()) {
    // An extension receives the words after its own name, and its value is printed if it returns
    // one.
    if (auto v = it->second({tokens.begin() + 1, tokens.end()})) out_ << v->ToString() << "\n";
    return;
  }
  if (auto result = Query(tokens, 0, n)) {
    // shown is set when the printed form differs from the compared value, as for profile entries
    // with their type in front.
    out_ << (result->shown.empty() ? result->value.ToString() : result->shown) << "\n";
    return;
  }
  throw LineError("unknown command " + command);
}

// begin is the position of the query's own word and end is one past its last argument: the whole
// line for a command, the part before the operator for a check. An empty result means that the
// word is no query at all; a query with bad arguments throws instead.
std::optional<ScenarioRunner::Result> ScenarioRunner::Query(const std::vector<Token>& tokens,
                                                            size_t begin, size_t end) {
  ls::Engine& engine = game_.engine();
  const std::string& command = tokens[begin].text;
  const size_t count = end - begin - 1;
  auto arg = [&](size_t i) -> const std::string& { return tokens[begin + 1 + i].text; };
  // Demands exactly one argument and resolves it, which is the shape of most queries here.
  auto one = [&](const char* usage) {
    NeedArgs(tokens, begin, end, 1, usage);
    return Resolve(arg(0), engine);
  };
  auto as_bool = [](bool b) { return Result{ls::Value(b), &ls::TypeOf<bool>()}; };
  // Marked as float so that Holds compares at float precision and `expect fill Bar == 0.1` matches
  // a stored 0.1f.
  auto as_float = [](double f) { return Result{ls::Value(f), &ls::TypeOf<float>()}; };

  if (command == "scene") {
    NeedArgs(tokens, begin, end, 0, "scene");
    return Result{
        ls::Value(engine.activeScene() ? engine.activeScene()->name() : std::string("none"))};
  }
  if (command == "get") {
    Target t = one("get Type.field");
    // The type goes along with the value so that a check can name an enumerator or compare at
    // float precision.
    return Result{t.Read(), t.ValueType()};
  }
  if (command == "call") {
    auto v = Call(tokens, begin, end);
    // The operation has already run by now, so a check on one without a value still has its effect
    // before the script stops.
    if (!v) throw LineError(arg(0) + " returns no value to check");
    return Result{*v};
  }
  if (command == "active")
    return as_bool(NeedObject(one("active ADDR"), arg(0))->activeInHierarchy());
  if (command == "self") return as_bool(NeedObject(one("self ADDR"), arg(0))->activeSelf());
  if (command == "text")
    return Result{ls::Value(Need<ls::Label>(one("text ADDR"), arg(0), "label")->text)};
  if (command == "fill")
    return as_float(Need<ls::Image>(one("fill ADDR"), arg(0), "image")->fillAmount);
  if (command == "sprite")
    return Result{ls::Value(Need<ls::Image>(one("sprite ADDR"), arg(0), "image")->shownSprite())};
  if (command == "slider")
    return as_float(Need<ls::Slider>(one("slider ADDR"), arg(0), "slider")->value());
  if (command == "slidermax")
    return as_float(Need<ls::Slider>(one("slidermax ADDR"), arg(0), "slider")->maxValue);
  if (command == "interactable")
    return as_bool(Need<ls::Button>(one("interactable ADDR"), arg(0), "button")->interactable);
  if (command == "children")
    return Result{ls::Value(NeedObject(one("children ADDR"), arg(0))->transform().childCount())};
  if (command == "enabled") {
    Target t = one("enabled ADDR");
    ls::Component* c = t.AsComponent();
    if (!c) throw LineError(arg(0) + " names an object, not a component");
    return as_bool(c->enabled());
  }
  if (command == "count") {
    // count tag TAG [within R of ADDR]
    if (count != 2 && !(count == 6 && arg(2) == "within" && arg(4) == "of"))
      throw LineError("usage: count tag TAG | count tag TAG within R of ADDR");
    if (arg(0) != "tag") throw LineError("usage: count tag TAG");
    std::vector<ls::SceneObject*> tagged = engine.FindGameObjectsWithTag(arg(1));
    if (count == 2) return Result{ls::Value(int(tagged.size()))};
    // Counted from the word "count", the range is the fifth token: count, tag, TAG, within, R, of,
    // ADDR.
    ls::Value range = ToValue(tokens[begin + 4]);
    if (!range.IsNumber()) throw LineError("expected metres, got \"" + arg(3) + "\"");
    // The distance is measured from this object's position and the limit is inclusive. If the
    // object carries the tag itself, it is at distance 0 and counts as well.
    const glm::vec3 centre = NeedObject(Resolve(arg(5), engine), arg(5))->transform().position();
    int near = 0;
    for (ls::SceneObject* o : tagged)
      near += glm::length(o->transform().position() - centre) <= float(range.AsDouble());
    return Result{ls::Value(near)};
  }
  if (command == "position") {
    glm::vec3 p = NeedObject(one("position ADDR"), arg(0))->transform().position();
    // The result is one text, so a check needs all three numbers in quotes with three decimals, as
    // in "1.000 0.000 -2.500", and `~=` does not apply.
    return Result{ls::Value(Fixed3(p.x) + " " + Fixed3(p.y) + " " + Fixed3(p.z))};
  }
  if (command == "yaw") {
    float yaw = NeedObject(one("yaw ADDR"), arg(0))->transform().eulerAngles().y;
    // Rounded to three decimals but kept a number, so a check can use the ordering operators and
    // `~=`.
    return Result{ls::Value(std::stod(Fixed3(yaw)))};
  }
  if (command == "distance") {
    NeedArgs(tokens, begin, end, 2, "distance ADDR ADDR2");
    glm::vec3 a = NeedObject(Resolve(arg(0), engine), arg(0))->transform().position();
    glm::vec3 b = NeedObject(Resolve(arg(1), engine), arg(1))->transform().position();
    // Rounded in the same way as yaw: 2.9999 becomes 3 and satisfies `== 3`.
    return Result{ls::Value(std::stod(Fixed3(glm::length(a - b))))};
  }
  if (command == "profile") {
    // "profile get KEY", "profile has KEY", and in checks "profile KEY".
    std::string verb = count == 2 ? arg(0) : count == 1 ? "get" : "";
    // Any other number of words leaves the verb empty and ends up here, before arg(count - 1) is
    // used.
    if (verb != "get" && verb != "has") throw LineError("usage: profile get KEY | profile has KEY");
    const std::string& key = arg(count - 1);
    if (verb == "has") return as_bool(ls::PrefStore::HasKey(key));
    // Printed with its type ("int 1700"); checked by its value.
    const ls::PrefValue* v = ls::PrefStore::Find(key);
    // A missing key is no error: it reads as the text "absent", so a script can check that nothing
    // was stored.
    if (!v) return Result{ls::Value("absent"), nullptr, "absent"};
    if (const int* i = std::get_if<int>(v))
      return Result{ls::Value(*i), &ls::TypeOf<int>(), "int " + std::to_string(*i)};
    if (const float* f = std::get_if<float>(v))
      return Result{ls::Value(*f), &ls::TypeOf<float>(), "float " + ls::FormatFloat(*f)};
    const std::string& text = std::get<std::string>(*v);
    return Result{ls::Value(text), nullptr, "string " + text};
  }
  if (command == "timescale") {
    NeedArgs(tokens, begin, end, 0, "timescale");
    return as_float(ls::Time::timeScale);
  }
  if (command == "opened") {
    NeedArgs(tokens, begin, end, 0, "opened");
    std::string lines;
    const auto& opened = ls::Application::openedUrls();
    // The min covers a list that is now shorter than the mark; the result is then empty.
    for (size_t i = std::min(openedMark_, opened.size()); i < opened.size(); ++i)
      lines += (lines.empty() ? "" : "\n") + opened[i];
    return Result{ls::Value(lines)};
  }
  if (command == "log" && count == 0) {
    std::string lines;
    for (const auto& line : ls::Log::LinesSince(logMark_))
      lines += (lines.empty() ? "" : "\n") + line;
    return Result{ls::Value(lines)};
  }
  if (command == "network") {
    // The other network commands act and return nothing, so they end in the error below when used
    // in a check.
    if (auto shown = Network(tokens, begin, end)) return shown;
    throw LineError("only \"network shown\" can be checked");
  }
  if (auto it = Extensions().find(command); it != Extensions().end()) {
    // Passes the words between the extension's name and the end of the query, which leaves out the
    // operator and the expected value.
    if (auto v = it->second({tokens.begin() + long(begin) + 1, tokens.begin() + long(end)}))
      return Result{*v};
    throw LineError(command + " is not a query");
  }
  return std::nullopt;
}

// Runs a registered operation on the first instance of its class. The arguments are all converted
// before the call, so a wrong one throws without the operation having run. The return is empty
// when the operation is declared to give no value.
std::optional<ls::Value> ScenarioRunner::Call(const std::vector<Token>& tokens, size_t begin,
                                              size_t end) {
  if (end - begin < 2) throw LineError("usage: call Type.Operation [ARG ...]");
  const std::string& target = tokens[begin + 1].text;
  const size_t dot = target.find('.');
  if (dot == std::string::npos) throw LineError("usage: call Type.Operation [ARG ...]");
  const std::string type_name = target.substr(0, dot);
  const std::string op_name = target.substr(dot + 1);
  const ls::ClassInfo* info = ls::ClassRegistry::Find(type_name);
  if (!info) throw LineError("unknown type " + type_name);
  const ls::OpDesc* op = info->FindOp(op_name);
  if (!op) throw LineError(type_name + " has no operation " + op_name);
  const size_t given = end - begin - 2;
  // The count must match exactly; there are no default arguments.
  if (given != op->args.size())
    throw LineError(target + " takes " + std::to_string(op->args.size()) + " argument(s), got " +
                    std::to_string(given));
  ls::Component* instance = FirstInstance(*info, game_.engine());
  if (!instance) throw LineError("there is no " + type_name + " in the scene");
  std::vector<ls::Arg> args;
  for (size_t i = 0; i < given; ++i) {
    const Token& token = tokens[begin + 2 + i];
    ls::Value v = ToValue(token);
    const ls::ArgKind kind = op->args[i];
    auto wrong = [&] {
      return LineError("argument " + std::to_string(i + 1) + " of " + target + " must be " +
                       ls::ArgKindName(kind) + ", got \"" + token.text + "\"");
    };
    ls::Arg arg;
    switch (kind) {
      case ls::ArgKind::Int:
        if (!v.IsInt()) throw wrong();
        arg.value = v;
        break;
      case ls::ArgKind::Float:
        if (!v.IsNumber()) throw wrong();
        // Whole numbers are accepted for a float argument and widened here.
        arg.value = ls::Value(v.AsDouble());
        break;
      case ls::ArgKind::Bool:
        if (!v.IsBool()) throw wrong();
        arg.value = v;
        break;
      case ls::ArgKind::String:
        // Takes the token's text as written rather than the parsed value, so 007 arrives with its
        // zeros.
        arg.value = ls::Value(token.text);
        break;
      case ls::ArgKind::Object: {
        Target t = Resolve(token.text, game_.engine());
        // The component is preferred, since AsObject would reduce it to its object. An empty
        // reference gives neither and is reported as a wrong argument.
        if (ls::Component* c = t.AsComponent())
          arg.object = c;
        else if (ls::SceneObject* o = t.AsObject())
          arg.object = o;
        else
          throw wrong();
        break;
      }
      case ls::ArgKind::None:
        break;
    }
    args.push_back(std::move(arg));
  }
  ls::Value result = op->invoke(*instance, args);
  if (!op->returnsValue) return std::nullopt;
  return result;
}

// Returns a result for `network shown` alone; the commands that steer the two simulators return
// nothing on success, and whatever matches no form ends in the usage error.
std::optional<ScenarioRunner::Result> ScenarioRunner::Network(const std::vector<Token>& tokens,
                                                              size_t begin, size_t end) {
  auto arg = [&](size_t i) -> std::string {
    // Words past the end read as empty, so the comparisons below can run before the number of
    // words is known.
    return begin + 1 + i < end ? tokens[begin + 1 + i].text : "";
  };
  const size_t count = end - begin - 1;
  if (count == 1 && arg(0) == "shown") {
    std::string shown;
    for (const auto& ad : adnet::ShownLog::Since(shownMark_))
      shown += (shown.empty() ? "" : ", ") + ad;
    return Result{ls::Value(shown.empty() ? std::string("none") : shown)};
  }
  if (arg(0) == "P" && count == 3) {
    const std::string kind = arg(1);
    const std::string what = arg(2);
    pellan::AdKind ad_kind;
    if (kind == "interstitial")
      ad_kind = pellan::AdKind::Interstitial;
    else if (kind == "rewarded")
      ad_kind = pellan::AdKind::Rewarded;
    else if (kind == "banner")
      ad_kind = pellan::AdKind::Banner;
    else
      throw LineError("unknown network P ad kind " + kind + " (interstitial, rewarded or banner)");
    // These three apply to all three ad kinds, while the viewing actions below depend on the kind:
    // a banner has none and an interstitial has just "close".
    if (what == "ready" || what == "unready" || what == "fail") {
      pellan::Simulator::SetFill(ad_kind, what == "ready"  ? pellan::Fill::Ready
                                          : what == "fail" ? pellan::Fill::Fail
                                                           : pellan::Fill::Unready);
      return std::nullopt;
    }
    if (ad_kind == pellan::AdKind::Rewarded &&
        (what == "watch" || what == "twice" || what == "late" || what == "close")) {
      pellan::Simulator::View(ad_kind, what == "watch"   ? pellan::Viewing::Watch
                                       : what == "twice" ? pellan::Viewing::Twice
                                       : what == "late"  ? pellan::Viewing::Late
                                                         : pellan::Viewing::Close);
      return std::nullopt;
    }
    if (ad_kind == pellan::AdKind::Interstitial && what == "close") {
      pellan::Simulator::View(ad_kind, pellan::Viewing::Close);
      return std::nullopt;
    }
    throw LineError("unknown network P action " + what + " for " + kind);
  }
  if (arg(0) == "K") {
    if (count == 3 && (arg(1) == "ready" || arg(1) == "unready")) {
      korv::Simulator::SetReady(arg(2), arg(1) == "ready");
      return std::nullopt;
    }
    if (count == 3 && arg(1) == "init" && (arg(2) == "ok" || arg(2) == "never")) {
      korv::Simulator::SetInitialises(arg(2) == "ok");
      return std::nullopt;
    }
    if (count == 4 && arg(1) == "finish") {
      // Checked first because the choice below treats everything that is not finished or skipped
      // as failed.
      const std::string result = arg(3);
      if (result != "finished" && result != "skipped" && result != "failed")
        throw LineError("unknown result " + result + " (finished, skipped or failed)");
      korv::Simulator::Finish(arg(2), result == "finished"  ? korv::ShowResult::Finished
                                      : result == "skipped" ? korv::ShowResult::Skipped
                                                            : korv::ShowResult::Failed);
      return std::nullopt;
    }
  }
  throw LineError(
      "usage: network P interstitial|rewarded|banner ready|unready|fail | network P rewarded "
      "watch|twice|late|close"
      " | network P interstitial close | network K ready|unready PLACEMENT | network K finish "
      "PLACEMENT"
      " finished|skipped|failed | network K init ok|never | network shown");
}

void ScenarioRunner::Set(const std::vector<Token>& tokens) {
  NeedArgs(tokens, 0, tokens.size(), 2, "set Type.field VALUE");
  Target t = Resolve(tokens[1].text, game_.engine());
  // The field's type turns an enumerator's name into its number before anything is written.
  ls::Value value = Expected(ToValue(tokens[2]), t.ValueType());
  std::string error;
  if (t.kind == Target::Kind::Slot) {
    if (!ls::WriteSlot(t.slot, value, &error))
      throw LineError("cannot set " + tokens[1].text + ": " + error);
    return;
  }
  if (t.kind == Target::Kind::Property) {
    // A property without a setter is read-only. One with a setter may still refuse the value, as
    // `.enabled` does for anything but true or false.
    if (!t.property->set) throw LineError(tokens[1].text + " cannot be set");
    if (!t.property->set(t.owner, value))
      throw LineError("cannot set " + tokens[1].text + " to \"" + tokens[2].text + "\"");
    return;
  }
  throw LineError(tokens[1].text + " is not a field of a plain type");
}

void ScenarioRunner::Profile(const std::vector<Token>& tokens) {
  if (tokens[1].text == "wipe") {
    // begin is 1, so "wipe" counts as the command word and any word after it is refused.
    NeedArgs(tokens, 1, tokens.size(), 0, "profile wipe");
    ls::PrefStore::DeleteAll();
    return;
  }
  // The five words are profile, set, KEY, TYPE and VALUE. The type is written out because the
  // store keeps int, float and string apart and the queries report which one they found.
  if (tokens.size() != 5) throw LineError("usage: profile set KEY int|float|string VALUE");
  const std::string& key = tokens[2].text;
  const std::string& type = tokens[3].text;
  ls::Value v = ToValue(tokens[4]);
  if (type == "int") {
    if (!v.IsInt()) throw LineError("expected an integer, got \"" + tokens[4].text + "\"");
    ls::PrefStore::SetInt(key, int(v.AsInt()));
  } else if (type == "float") {
    if (!v.IsNumber()) throw LineError("expected a number, got \"" + tokens[4].text + "\"");
    ls::PrefStore::SetFloat(key, float(v.AsDouble()));
  } else if (type == "string") {
    // Stored as written, without the conversion to a value, so a string of digits stays a string.
    ls::PrefStore::SetString(key, tokens[4].text);
  } else {
    throw LineError("unknown profile type " + type + " (int, float or string)");
  }
}

void ScenarioRunner::Move(const std::vector<Token>& tokens) {
  const size_t n = tokens.size();
  // Four words name a second object and six give coordinates; both forms have "to" in third place.
  if ((n != 4 && n != 6) || tokens[2].text != "to")
    throw LineError("usage: move ADDR to ADDR2 | move ADDR to X Y Z");
  ls::SceneObject* object = NeedObject(Resolve(tokens[1].text, game_.engine()), tokens[1].text);
  glm::vec3 where;
  if (n == 4) {
    where =
        NeedObject(Resolve(tokens[3].text, game_.engine()), tokens[3].text)->transform().position();
  } else {
    // The coordinates are read into where first, so a bad one throws before the object has moved.
    for (int i = 0; i < 3; ++i) {
      ls::Value v = ToValue(tokens[3 + size_t(i)]);
      if (!v.IsNumber())
        throw LineError("expected a coordinate, got \"" + tokens[3 + size_t(i)].text + "\"");
      where[i] = float(v.AsDouble());
    }
  }
  object->transform().SetPosition(where);
}

// Looks through the lines since the mark. "log" needs a line equal to the text, "log~" one that
// contains it, and "nolog" no line equal to it. A false return fills message; a wrong number of
// words throws.
bool ScenarioRunner::LogCheck(const std::string& kind, const std::vector<Token>& tokens,
                              size_t begin, size_t end, std::string* message) {
  if (end - begin != 2) throw LineError("usage: expect " + kind + " \"TEXT\"");
  const std::string& text = tokens[begin + 1].text;
  const auto lines = ls::Log::LinesSince(logMark_);
  for (const auto& line : lines) {
    const bool match = kind == "log~" ? line.find(text) != std::string::npos : line == text;
    if (!match) continue;
    // For "nolog" the first match already decides against the check; for the other two kinds it
    // decides in favour.
    if (kind == "nolog") {
      *message = "expected no line " + Quote(ls::Value(text)) + ", got " + Quote(ls::Value(line));
      return false;
    }
    return true;
  }
  if (kind == "nolog") return true;
  *message = std::string("expected ") + (kind == "log~" ? "a line containing " : "a line ") +
             Quote(ls::Value(text)) + ", got " +
             (lines.empty() ? std::string("no lines")
                            : Quote(ls::Value(lines.back())) + " last of " +
                                  std::to_string(lines.size()) + " lines");
  return false;
}

bool ScenarioRunner::Check(const std::vector<Token>& tokens, size_t begin, size_t end,
                           std::string* message) {
  if (begin >= end) throw LineError("usage: expect QUERY OP VALUE");
  const std::string& first = tokens[begin].text;
  if (first == "log" || first == "log~" || first == "nolog") {
    // Two words are the short form, as in `expect log "Saved"`. With an operator, as in `expect
    // log == "Saved"`, the lines go through Query as one joined text.
    if (end - begin == 2) return LogCheck(first, tokens, begin, end, message);
  }
  size_t op = begin;
  while (op < end && !IsOperator(tokens[op])) ++op;
  // The first operator splits query from value, and exactly one token may follow it, so a value
  // with spaces has to be quoted.
  if (op == end || op + 2 != end) throw LineError("usage: expect QUERY OP VALUE");
  auto result = Query(tokens, begin, op);
  if (!result) throw LineError("unknown query " + first);
  const Token& want_token = tokens[op + 1];
  ls::Value want;
  // An unquoted "@Type.field" compares with the value found at another address at this moment. In
  // quotes it is ordinary text.
  if (!want_token.quoted && want_token.text.size() > 1 && want_token.text[0] == '@')
    want = Resolve(want_token.text.substr(1), game_.engine()).Read();
  else
    want = Expected(ToValue(want_token), result->type);
  const std::string& oper = tokens[op].text;
  // The operator is left out of the message for `==`: "expected 3, got 2", but "expected >= 3, got
  // 2". Until looks for the ", got " part, so this wording and that of LogCheck must keep it.
  if (Holds(result->value, oper, want, result->type)) return true;
  *message = "expected " + (oper == "==" ? std::string() : oper + " ") + Quote(want) + ", got " +
             Quote(result->value);
  return false;
}

void ScenarioRunner::Expect(const std::vector<Token>& tokens) {
  // False means that the check did not hold and gives status 1; a check that cannot be evaluated
  // throws LineError from Check and gives status 2.
  std::string message;
  if (!Check(tokens, 1, tokens.size(), &message)) throw CheckFailed{message};
}

// Repeats a check, one frame at a time, until it holds or the time is up. A query that cannot be
// evaluated, for instance because its object is not there yet, throws from Check and ends the wait
// at once.
void ScenarioRunner::Until(const std::vector<Token>& tokens) {
  const size_t n = tokens.size();
  // The limit is taken from the last two words, so a query may contain "within" itself, as in
  // `until count tag Foe within 5 of Player == 0 within 10`.
  if (n < 6 || tokens[n - 2].text != "within")
    throw LineError("usage: until QUERY OP VALUE within S");
  const double limit = Seconds(tokens[n - 1]);
  std::string message;
  double waited = 0.0;
  // The check comes before the frame, so a condition that already holds costs no game time. With
  // 0.05 s frames and a limit of 0.1 s there are three checks and two frames.
  while (!Check(tokens, 1, n - 2, &message)) {
    // waited is a sum of rounded steps and may fall just short of the limit; the margin stops that
    // from adding a frame.
    if (waited >= limit - 1e-9) {
      // The limit is put in the middle of the message: "expected 3, got 2" becomes "expected 3
      // within LIMIT s, got 2".
      const size_t comma = message.find(", got ");
      throw CheckFailed{message.substr(0, comma) + " within " + ls::FormatFloat(limit) + " s" +
                        message.substr(comma)};
    }
    Frames(1);
    waited += frameTime_;
  }
}

}  // namespace scenario
