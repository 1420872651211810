/*
 * Plays a script by splitting each line into words and running the matching entry of a command
 * table against the playtest. PlayLine picks the entry by its name and number of arguments, and
 * Call hands the entry's function those arguments, converted and checked. PlayScript repeats this
 * until the game quits or the lines run out, and puts the place in front of any failure. The help
 * is made from the same table, so a new command needs only a new entry.
 */
#include "playtest/Script.h"

#include "engine/base/Format.h"
#include "engine/base/Json.h"
#include "engine/base/Utf8.h"
#include "engine/system/Files.h"
#include "playtest/Playtest.h"

#include <istream>
#include <ostream>

namespace Railway {
namespace {

constexpr std::string_view Blanks = " \t\r";
// Even as seconds this stays countable: 1e8 s is 6e9 frames, which fits the 64-bit frame count.
constexpr double LargestNumber = 1e8;

struct Word {
    std::string text;
    // Lets `tap` tell the label "@Depot" in quotes from the object name @Depot without them.
    bool quoted = false;
};

/// Takes the quoted word at the front of the line. A backslash makes the next character an ordinary one.
Word TakeQuoted(std::string_view& line) {
    Word word{.quoted = true};
    // Starts after the opening mark. The script's "a \"b\"" gives a "b", and what follows the
    // closing mark stays in the line for the next word.
    for (std::size_t at = 1; at < line.size(); ++at) {
        if (line[at] == '"') {
            line.remove_prefix(at + 1);
            return word;
        }
        // A backslash at the very end has nothing to make ordinary, so it is kept, and the missing
        // mark is then reported.
        if (line[at] == '\\' && at + 1 < line.size()) ++at;
        word.text += line[at];
    }
    throw PlaytestError("a quotation mark is missing");
}

std::vector<Word> SplitWords(std::string_view line) {
    std::vector<Word> words;
    // Trimmed before each word, so # starts a comment only where a word could begin: `key W # go`
    // gives two words, while a#b is one and "#1" in quotes is text.
    while (line = Utf8::Trim(line), !line.empty() && line[0] != '#') {
        if (line[0] == '"') {
            words.push_back(TakeQuoted(line));
        } else {
            words.push_back({std::string(line.substr(0, line.find_first_of(Blanks)))});
            line.remove_prefix(words.back().text.size());
        }
    }
    return words;
}

/// One command being carried out.
struct Call {
    // Call owns nothing: the game, the output and the words belong to PlayLine or its caller and
    // must outlive the command.
    Playtest& game;
    std::ostream& output;
    std::span<const Word> arguments;

    // The index is not checked here. PlayLine runs a command only when the count matches, so a
    // function may read just as many arguments as its entry names.
    const std::string& Text(int index) const { return arguments[index].text; }

    float Number(int index) const {
        const auto number = ParseNumber(Text(index));
        if (!number || *number < 0 || *number > LargestNumber) {
            throw PlaytestError(Format("\"{0}\" is not a number from 0 to {1}", Text(index), LargestNumber));
        }
        return static_cast<float>(*number);
    }

    // Takes two arguments in a row, so `drag` reads its pixels at 0 and 2.
    Vec2 Pixel(int index) const { return {Number(index), Number(index + 1)}; }

    Key NamedKey(int index) const {
        const auto key = KeyNamed(Text(index));
        if (!key) throw PlaytestError(Format("there is no key \"{0}\"", Text(index)));
        return *key;
    }
};

void TapControl(const Call& call) {
    const Word& target = call.arguments[0];
    if (!target.quoted && target.text.starts_with('@')) return call.game.TapObject(target.text.substr(1));
    call.game.Tap(target.text);
}

void PrintTexts(const Call& call) {
    // A text of several lines is joined into one, so that each line printed is one text.
    for (const std::string& text : call.game.Texts()) call.output << Utf8::Replace(text, "\n", " ") << '\n';
}

void PrintStats(const Call& call) {
    call.output << Json::Write(call.game.Stats()) << '\n';
}

struct Command {
    std::string_view name;
    std::string_view arguments;  ///< as the help shows them, one word each
    std::string_view help;
    // A plain function pointer, so the lambdas in the table cannot capture and get all they need
    // from the Call.
    void (*run)(const Call&);

    // Splits the help form by the script's own rules, so the form must follow them: "TEXT" SECONDS
    // counts as 2 and an empty form as 0.
    std::size_t ArgumentCount() const { return SplitWords(arguments).size(); }
};

// A name may appear more than once if the argument counts differ, as with `tap`. Of two entries
// with the same name and count, only the first would run.
constexpr Command Commands[] = {
    {"wait", "SECONDS", "let time pass", [](const Call& c) { c.game.Wait(c.Number(0)); }},
    {"key", "NAME", "press a key: W, Space, Escape, F3", [](const Call& c) { c.game.Press(c.NamedKey(0)); }},
    {"hold", "NAME SECONDS", "hold a key", [](const Call& c) { c.game.Hold(c.NamedKey(0), c.Number(1)); }},
    {"tap", "\"TEXT\"", "tap the topmost control with that text; @NAME finds it by its object", TapControl},
    {"tap", "X Y", "tap a pixel, counted from the top left", [](const Call& c) { c.game.TapAt(c.Pixel(0)); }},
    {"drag", "X1 Y1 X2 Y2", "drag between two pixels", [](const Call& c) { c.game.Drag(c.Pixel(0), c.Pixel(2)); }},
    {"until", "\"TEXT\" SECONDS", "run until the text is on screen; fail when the time is up",
     [](const Call& c) { c.game.Until(c.Text(0), c.Number(1)); }},
    {"texts", "", "print every text on screen", PrintTexts},
    {"stats", "", "print the cost of a frame and where the train is, as JSON", PrintStats},
    {"shot", "FILE.png", "save the screen", [](const Call& c) { c.game.Shot(c.Text(0)); }},
    {"listen", "SECONDS FILE.wav", "let time pass and save the mix",
     [](const Call& c) { Files::Write(c.Text(1), c.game.Listen(c.Number(0)).ToWav()); }},
    {"background", "", "send the game to the background", [](const Call& c) { c.game.Background(); }},
    {"foreground", "", "bring it back", [](const Call& c) { c.game.Foreground(); }},
    {"lowmemory", "", "warn it that memory is short", [](const Call& c) { c.game.LowMemory(); }},
    {"quit", "", "quit as a player does; the end of the script does the same",
     [](const Call& c) { c.game.QuitAndWait(); }},
};

void PlayLine(Playtest& playtest, std::string_view line, std::ostream& output) {
    const std::vector<Word> words = SplitWords(line);
    if (words.empty()) return;
    const Call call{playtest, output, std::span(words).subspan(1)};

    std::vector<std::string> forms;
    for (const Command& command : Commands) {
        if (command.name != words[0].text) continue;
        if (command.ArgumentCount() == call.arguments.size()) return command.run(call);
        // Gathers the forms of a known command that was given the wrong number of arguments. `tap
        // 1 2 3` fails with: expected tap "TEXT" or tap X Y. The trim drops the blank left by a
        // command without arguments.
        forms.emplace_back(Utf8::Trim(Format("{0} {1}", command.name, command.arguments)));
    }
    throw PlaytestError(forms.empty() ? "unknown command" : "expected " + Utf8::Join(forms, " or "));
}

}  // namespace

void PlayScript(Playtest& playtest, std::istream& script, std::ostream& output) {
    // Declared outside the try, so that the handler can still say where the failure arose.
    std::string place;
    try {
        std::string line;
        // The quit is tested before the read, so after `quit` no further line is waited for, which
        // matters when the script is typed or piped in.
        for (int number = 1; !playtest.HasQuit() && std::getline(script, line); ++number) {
            place = Format("line {0}: {1}", number, Utf8::Trim(line));
            PlayLine(playtest, line, output);
            // Shows a command's answer before the next line is read, so whoever writes the script
            // live can react to it.
            output.flush();
        }
        place = "the end of the script";
        // The loop also ends when reading breaks down, which must not pass for the end of the
        // script.
        if (script.bad()) throw PlaytestError("it could not be read");
        playtest.QuitAndWait();
    } catch (const std::exception& error) {
        throw PlaytestError(Format("{0}: {1}", place, error.what()));
    }
}

std::string ScriptHelp() {
    std::string text;
    for (const Command& command : Commands) {
        // The form is padded to 24 characters so that the help texts line up; a longer form would
        // push its help to the right.
        text += Format("  {0,-24} {1}\n", Format("{0} {1}", command.name, command.arguments), command.help);
    }
    return text;
}

}  // namespace Railway
