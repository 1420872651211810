#pragma once

#include "game/ui/kit/UiList.h"

#include <map>
#include <set>

namespace Railway::Game {

/// The rows of the station window. They go to a list while there is one, and are otherwise the plain keyed rows of
/// the window's own canvas: each pass emits them again, rows keep their objects by key, and those not emitted go.
class PanelRows {
public:
    PanelRows(UiRect& content, std::shared_ptr<Font> font, Color buttonColor, Color disabledColor,
              std::function<void()> pressed);

    UiList* plist = nullptr;  ///< the list in use; none while the own rows are

    void BeginRows();
    void EndRows();
    void Header(std::string_view key, std::string_view text);
    void Line(std::string_view key, std::string_view text, float height = 40);
    void ActionRow(std::string_view key, std::string_view text, std::string_view buttonText, bool enabled,
                   std::function<void()> action);
    /// Of the row emitted last; an own row has none.
    void Icon(const SpritePtr& sprite);

private:
    struct Row {
        Ref<Object> go;
        Ref<UiText> label;
        Ref<UiButton> button;  ///< none for a row without one
        Ref<UiText> buttonText;
        std::function<void()> action;  ///< replaced at every emission
    };

    Row& GetRow(const std::string& key, bool withButton, float height);
    static void FitHeight(const Row& row, float minHeight);

    Ref<UiRect> content;
    std::shared_ptr<Font> font;
    Color buttonColor, disabledColor;
    std::function<void()> pressed;  ///< after the action of any button
    std::map<std::string, std::unique_ptr<Row>> rows;
    std::vector<std::string> order;
    std::set<std::string> used;
};

}  // namespace Railway::Game
