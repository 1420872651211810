#pragma once

#include <iosfwd>
#include <string>

namespace Railway {

class Playtest;

/// Plays a script, one command a line, as its lines arrive, and quits the game at its end. What the commands print
/// goes to `output`. Throws PlaytestError, which names the line.
void PlayScript(Playtest& playtest, std::istream& script, std::ostream& output);

/// One line for each command.
std::string ScriptHelp();

}  // namespace Railway
