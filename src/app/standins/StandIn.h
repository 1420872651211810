#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Json.h"
#include "engine/system/Files.h"
#include "engine/system/Paths.h"
#include "game/Prelude.h"

namespace Railway::App {

/// Base of the local stand-ins for outside services. Like a real service it answers in a later frame, and a test can
/// make it slow, silent or failing.
class StandIn {
public:
    enum class Fault {
        None,
        Failing,   ///< answers that it failed
        Silent,    ///< never answers
        Throwing,  ///< every call throws
    };

    Fault fault = Fault::None;
    float latency = 0;  ///< real seconds before an answer

    /// Runs the action after so many real seconds of frames. With none it also runs if the game leaves the screen
    /// first, as a quick request that is already on its way would.
    static void After(float seconds, std::function<void()> action);

protected:
    /// The start of every call.
    void Enter() const;
    /// `Enter`, and then `answer(succeeds)` unless silent.
    void Answer(std::function<void(bool succeeds)> answer) const;
};

/// A stand-in's memory: a record in a JSON file that a person may read and edit. A damaged one counts as empty.
template <class Record> class RecordFile {
public:
    explicit RecordFile(std::string path) : path(std::move(path)) {}

    Record Read() const { return Json::TryRead<Record>(Files::ReadIfExists(path).value_or("{}")).value_or(Record()); }

    template <class Edit> void Change(Edit edit) const {
        Record record = Read();
        edit(record);
        Files::Replace(path, Json::Write(record));
    }

private:
    std::string path;
};

}  // namespace Railway::App
