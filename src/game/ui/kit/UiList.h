#pragma once

#include "game/ui/kit/ProductCard.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Railway::Game {

/// An immediate-mode list in a vertical layout. Its owner emits the whole content between `Begin` and `End` on every
/// refresh; the list keeps one row per key, updates it in place, orders the rows as emitted and destroys the rest.
///
/// Rows are built in code, or cloned from templates when the list was given some. Only templates give cards.
class UiList final : public Referent {
public:
    using Action = std::function<void()>;
    using SliderAction = std::function<void(float)>;
    using SliderFormat = std::function<std::string(float)>;

    static constexpr Color ClaimGreen{0.22f, 0.68f, 0.30f, 1};

    // The look of what is built in code
    Color buttonColor{0.18f, 0.42f, 0.70f, 1};
    Color disabledColor{0.25f, 0.27f, 0.30f, 1};
    float buttonWidth = 240;
    int fontSize = 24;

    /// After the own action of a row's or a card's button; not for sliders.
    Event<> Clicked;

    UiList(Ref<UiRect> listContent, std::shared_ptr<Font> listFont) : content(listContent), font(std::move(listFont)) {}
    UiList(Ref<UiRect> listContent, Ref<UiRowTemplates> rowTemplates) : content(listContent), templates(rowTemplates) {}
    UiList(const UiList&) = delete;

    bool UseTemplates() const { return templates && templates->line && templates->action; }
    bool SupportsCards() const { return templates && templates->grid && templates->card; }

    void Begin();
    void Header(std::string_view key, std::string_view text);
    /// From its second fill on, a row grows beyond `height` to hold its text.
    void Line(std::string_view key, std::string_view text, float height = 40);
    /// One button per label. An empty `enabled` enables all; empty `colors` leave the usual colour.
    void Buttons(std::string_view key, std::string_view text, const std::vector<std::string>& labels,
                 const std::vector<bool>& enabled, const std::vector<Action>& actions,
                 const std::vector<Color>& colors = {}, float height = 64, float width = -1);
    void ActionRow(std::string_view key, std::string_view text, std::string_view button, bool enabled, Action action,
                   float height = 64, std::optional<Color> color = {});
    /// `value` is 0..1, and is shown as a percentage unless a format is given.
    void SliderRow(std::string_view key, std::string_view text, float value, SliderAction onChanged, float height = 64,
                   SliderFormat format = {});
    /// `build` runs only when the row is made; later fills get the same rect back.
    UiRect& Custom(std::string_view key, float height, const std::function<void(UiRect&)>& build);
    /// A grid stands where its first card is emitted. Card keys are unique over all grids. None without card support.
    ProductCard* Card(std::string_view gridKey, std::string_view key, Vec2 cellSize);
    /// Puts a sprite on the row emitted last.
    void Icon(const SpritePtr& sprite);
    /// The object of a button of the row emitted last, or none.
    Object* LastButton(int index = 0) const;
    void End();

    /// Drops every row, so that the next fill makes them anew.
    void Clear();

private:
    struct Row {
        Ref<Object> go;
        Ref<UiText> label;
        Ref<LayoutElement> layout;
        Ref<UiImage> icon;
        std::vector<Ref<UiButton>> buttons;
        std::vector<Ref<UiText>> buttonTexts;
        std::vector<Action> actions;
        std::vector<Color> baseColors;  ///< as cloned from the template
        Ref<UiSlider> slider;
        Ref<UiText> valueText;
        SliderAction onSlider;
        SliderFormat format;

        void FitHeight(float height) const;
        void ShowSliderValue() const;
        void MakeIcon();
        float IconSize() const;
    };
    using RowPtr = std::shared_ptr<Row>;

    /// Notes the key for this fill and returns its row, which has no object yet when it is new.
    const RowPtr& Emit(const std::string& storedKey);
    Row& EmitLabelled(const std::string& storedKey, int buttonCount, float height);
    void BuildRow(const RowPtr& row, const std::string& storedKey, int buttonCount, float height);
    void CloneRow(const RowPtr& row, const std::string& storedKey, int buttonCount, float height);
    void BuildSliderRow(const RowPtr& row, const std::string& storedKey, float height);
    UiText& MakeSliderText(Object& row, std::string name, Anchor align) const;
    void AddButton(const RowPtr& row, UiButton& button);
    void StyleButton(const Row& row, size_t index, std::optional<Color> color, float width) const;
    ProductCard& CloneCard(Object& grid, const std::string& key);
    /// Takes a copy, because the action may refill the list and so replace itself.
    void RunAction(Action action);

    Ref<UiRect> content;
    std::shared_ptr<Font> font;
    Ref<UiRowTemplates> templates;
    std::map<std::string, RowPtr> rows;
    std::vector<std::string> order;
    std::set<std::string> used;
    std::map<std::string, Ref<ProductCard>> cards;
    std::set<std::string> usedCards;
    std::map<std::string, std::vector<std::string>> gridOrder;
    RowPtr last;
};

}  // namespace Railway::Game
