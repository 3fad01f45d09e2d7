/*
 * Turns a line of text into an action on a Player and a JSON reply. RunCommand splits off the
 * first word, Run picks the handler for it, and the handler's Outcome decides between a plain "ok"
 * and an error message. A bad command is thus answered like any other and does not end the
 * session. Dump is the handler that adds data of its own to the reply.
 */
#include "Tests/Support/Commands.h"

#include <nlohmann/json.hpp>

#include <map>
#include <sstream>

#include "Engine/Text/Label.h"
#include "Engine/Widgets/Widget.h"
#include "Tests/Support/Player.h"
#include "Tests/Support/WidgetPath.h"

// Run holds the same commands as a chain of comparisons, so a change to one needs the same change
// to the other.
const char* const kCommandHelp = R"(Commands, one a line, each answered with a line of JSON:
  tap PATH | tap X Y                    touch and release; PATH is like Login/loginbk/go
  down X Y | move X Y | up X Y | cancel one phase of a touch, in design units with y up
  type TEXT                             keyboard input
  key back | key backspace | key enter
  frames N                              run N frames of 1/60 s
  wait PATH                             run frames at the game's pace until PATH is drawn, for at most 20 s
  dump                                  every drawn widget's path, rect [x, y, width, height] and text,
                                        and of every other line of text, such as a name over a head, its text and rect
  shot FILE                             save the frame as a PNG)";

namespace {

using Json = nlohmann::ordered_json;
using Engine::Key;
using Engine::Point;
using Engine::TouchPhase;

/// Whether `text` is exactly the given values.
template <class... Values>
bool Parse(const std::string& text, Values&... values) {
    std::istringstream stream(text);
    std::string surplus;
    // Reads the values from left to right, then tries for one more word: for a point, "3 4"
    // passes, while "3" and "3 4 5" fail. Values read before a failure stay changed.
    return (stream >> ... >> values) && !(stream >> surplus);
}

// Whatever is not exactly two numbers counts as a path, so a mistyped "12 x" is answered with the
// path's error. A point is touched whatever lies there.
Outcome Tap(Player& player, const std::string& argument) {
    Point place;
    if (!Parse(argument, place.x, place.y)) return player.Tap(argument);
    player.Tap(place);
    return {};
}

Outcome Touch(Player& player, TouchPhase phase, const std::string& argument) {
    Point place;
    if (!Parse(argument, place.x, place.y)) return {"expected X Y"};
    player.Touch(phase, place);
    return {};
}

Outcome Press(Player& player, const std::string& name) {
    static const std::map<std::string, Key> kKeys{
        {"back", Key::Back}, {"backspace", Key::Backspace}, {"enter", Key::Enter}};
    if (!kKeys.contains(name)) return {"expected back, backspace or enter"};
    player.Press(kKeys.at(name));
    return {};
}

Outcome RunFrames(Player& player, const std::string& argument) {
    int count = 0;
    // 0 is allowed and runs nothing. "1.5" is refused, because ".5" is left over after the whole
    // number.
    if (!Parse(argument, count) || count < 0) return {"expected a number of frames"};
    player.RunFrames(count);
    return {};
}

/// Waits for what another program, such as a server, brings about.
Outcome WaitFor(Player& player, const std::string& path) {
    // Lives outside the condition so that the error of the last try can be reported after the time
    // is up.
    Outcome seen;
    Point place;
    if (player.WaitUntil([&] { return bool(seen = WidgetPath::Locate(path, place)); })) return {};
    return {"waited in vain: " + seen.error};
}

Json RectOf(const Engine::Node& node) {
    const Engine::Rect box = node.SceneBox();
    return {box.MinX(), box.MinY(), box.size.width, box.size.height};
}

void Dump(Json& answer) {
    // Set to an array at once, so that a screen without widgets gives [] and not null.
    Json& widgets = answer["widgets"] = Json::array();
    for (const auto& [path, widget] : WidgetPath::ListDrawn()) {
        widgets.push_back({{"path", path}, {"rect", RectOf(*widget)}, {"text", widget->ShownText()}});
    }
    // An ordered_json object keeps its members in a vector, so adding this key may move the first
    // list. The reference to it must not be used from here on.
    Json& labels = answer["labels"] = Json::array();
    for (const Engine::Label* label : WidgetPath::ListDrawnLabels()) {
        labels.push_back({{"text", label->GetText()}, {"rect", RectOf(*label)}});
    }
}

Outcome Run(Player& player, std::string_view command, const std::string& argument, Json& answer) {
    if (command == "tap") return Tap(player, argument);
    if (command == "down") return Touch(player, TouchPhase::Began, argument);
    if (command == "move") return Touch(player, TouchPhase::Moved, argument);
    if (command == "up") return Touch(player, TouchPhase::Ended, argument);
    if (command == "type") return player.Type(argument);
    if (command == "key") return Press(player, argument);
    if (command == "frames") return RunFrames(player, argument);
    if (command == "wait") return WaitFor(player, argument);
    if (command == "shot") return player.Screenshot(argument);
    if (command == "cancel") {
        player.CancelTouches();
    } else if (command == "dump") {
        Dump(answer);
    } else {
        return {"unknown command \"" + std::string(command) + "\""};
    }
    return {};
}

}  // namespace

std::string RunCommand(Player& player, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    const std::string_view command = line.substr(0, line.find(' '));
    // Without a space the command is the whole line, and one past its end would make substr throw,
    // hence the min: "dump" gives min(4, 5) = 4 and an empty argument. Further spaces belong to
    // the argument.
    const std::string argument(line.substr(std::min(line.size(), command.size() + 1)));

    Json answer{{"ok", true}};
    if (const Outcome outcome = Run(player, command, argument, answer); !outcome) {
        // Replaces the whole answer, so a failure carries no "ok": true or half-filled lists.
        answer = {{"ok", false}, {"error", outcome.error}};
    }
    // An indent of -1 keeps the answer on one line, and bytes that are not valid UTF-8 are
    // replaced where dump would otherwise throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
