/*
 * Supplies the short texts shared across the game: general words, durations, units and button
 * captions. The rows are constant data that Common exposes as a span, and LocDefaults copies them
 * into its table on first use.
 */
#include "game/localisation/texts/Texts.h"

namespace Railway::Texts {
namespace {

// Fields go by position: key, Russian, English. Numbered placeholders stay in the text, so both
// languages of a row must use the same numbers with the same meaning; in "time.h_m" {0} is hours
// and {1} is minutes. The bracketed names in the "ui.btn" rows become currency markup when the
// table is built. The minus in "ui.btn.ad_skip" and "ui.btn.free_skip" belongs to the text, so the
// value put in needs no sign of its own.
constexpr Row Rows[] = {
    {"common.ok", "OK", "OK"},
    {"common.cancel", "Отмена", "Cancel"},
    {"common.close", "Закрыть", "Close"},
    {"common.buy", "Купить", "Buy"},
    {"common.sell", "Продать", "Sell"},
    {"common.coins", "Монеты", "Coins"},
    {"common.gems", "Кристаллы", "Gems"},
    {"common.science", "Наука", "Science"},
    {"common.settings", "Настройки", "Settings"},
    {"common.language", "Язык", "Language"},
    {"common.not_enough_money", "Недостаточно монет", "Not enough coins"},
    {"common.need_level", "Нужен уровень {0}", "Requires level {0}"},
    {"common.not_enough_gems", "Не хватает кристаллов", "Not enough gems"},

    {"time.d_h", "{0} д {1} ч", "{0}d {1}h"},
    {"time.h_m", "{0} ч {1:00} мин", "{0}h {1:00}m"},
    {"time.m_s", "{0} мин {1:00} с", "{0}m {1:00}s"},
    {"time.s", "{0} с", "{0}s"},

    {"unit.km", "км", "km"},

    {"ui.yes", "да", "yes"},
    {"ui.no", "нет", "no"},
    {"ui.done", "готово", "done"},
    {"ui.km", "км", "km"},
    {"ui.per_min", "/мин", "/min"},
    {"ui.reward", "Награда: {0}", "Reward: {0}"},
    {"ui.claimed", "Получено: {0}", "Received: {0}"},
    {"ui.no_balance", "Данные баланса игры не настроены", "The game's balance data is not set up"},
    {"ui.ad_skipped", "Ожидание сокращено на {0}", "Waiting reduced by {0}"},

    {"ui.btn.coins", "{0} [coin]", "{0} [coin]"},
    {"ui.btn.gems", "{0} [gem]", "{0} [gem]"},
    {"ui.btn.science", "{0} [science]", "{0} [science]"},
    {"ui.btn.hire", "Нанять {0}", "Hire {0}"},
    {"ui.btn.skip", "Завершить {0} [gem]", "Finish now {0} [gem]"},
    {"ui.btn.claim", "Забрать", "Claim"},
    {"ui.btn.ad_skip", "Реклама: −{0}", "Ad: −{0}"},
    {"ui.btn.free_skip", "Бесплатно: −{0}", "Free: −{0}"},
    {"ui.btn.need_level", "Нужен ур. {0}", "Needs lvl {0}"},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so the caller may keep
// it and must not free anything.
std::span<const Row> Common() {
    return Rows;
}

}  // namespace Railway::Texts
