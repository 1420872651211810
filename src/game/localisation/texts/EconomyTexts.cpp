/*
 * Supplies the texts about money and progress: sites, garage, shop, exchange, orders, scheduled
 * runs, staff, upgrades, research, price events, rewards, tasks and achievement conditions.
 * Economy hands the constant rows to LocDefaults, which expands currency marks and stores both
 * languages under the key. Many rows are messages with numbered placeholders, and the order of
 * those numbers is a contract with the code that fills them in. Renumbering a placeholder in one
 * language alone would swap values in that language only.
 */
#include "game/localisation/texts/Texts.h"

namespace Railway::Texts {
namespace {

// Many Russian rows put the number after a colon, as in "Перевезите пассажиров: {0}", so the noun
// keeps one form for 1, 3 or 50, while the English row places the number inside the sentence. The
// "reward" words are different: "монет" is the form that follows a number, as in "50 монет", and
// cannot be exchanged for the heading "Монеты" from "common.coins". Signs in the "research.effect"
// rows are part of the text, so a value of 10 in "research.effect.fuelefficiencypercent" reads
// "−10% fuel consumption", and a value with its own sign would show two.
constexpr Row Rows[] = {
    {"factory.not_for_sale", "Это предприятие не продаётся", "This site is not for sale"},
    {"factory.already_owned", "Это предприятие уже ваше", "You already own this site"},
    {"factory.bought", "Куплено: {0}. Груз здесь теперь бесплатный", "Purchased: {0}. Cargo here is now free"},
    {"factory.need_own", "Сначала купите предприятие", "Buy the site first"},

    {"garage.autopilot_research", "Сначала исследуйте автопилот в научном центре",
     "Research Autopilot in the research center first"},
    {"garage.busy", "Локомотив занят (ремонт или улучшение)", "The locomotive is busy (repair or upgrade)"},
    {"garage.electric_no_fuel", "Электровозу топливо не нужно", "Electric locomotives need no fuel"},
    {"garage.in_train", "Вагон в составе — сначала уберите его", "The wagon is in the train — remove it first"},
    {"garage.tutorial_keep", "Пассажирский вагон нужен для обучения — продать его можно потом",
     "The passenger wagon is needed for the tutorial — you can sell it afterwards"},
    {"garage.passenger_only", "К электропоезду цепляют только пассажирские вагоны",
     "Only passenger cars can be attached to an electric train"},
    {"garage.max_wagons", "Предел вагонов для этого локомотива: {0}", "This locomotive pulls at most {0} wagons"},
    {"garage.no_repair_needed", "Ремонт не нужен", "No repair needed"},
    {"garage.refueled", "Заправлено за {0}", "Refuelled for {0}"},
    {"garage.repair_started", "Ремонт начат: {0}", "Repair started: {0}"},
    {"garage.return_first", "Сначала верните поезд в депо", "Return the train to the depot first"},
    {"garage.sold", "Продано за {0}", "Sold for {0}"},
    {"garage.tank_full", "Бак полон", "The tank is full"},

    {"shop.already_owned", "Этот локомотив у вас уже есть", "You already own this locomotive"},
    {"shop.science_bought", "Получено {0} [science]", "Received {0} [science]"},
    {"shop.bought", "Куплено: {0}", "Purchased: {0}"},
    {"shop.no_loco_slots", "Нет мест для локомотивов — улучшите базу", "No locomotive slots — upgrade the base"},
    {"shop.no_wagon_slots", "Нет мест для вагонов — улучшите базу", "No wagon slots — upgrade the base"},
    {"shop.premium_only", "Только в особых наборах", "Only available in special packs"},
    {"shop.coins_bought", "Получено {0}", "Received {0}"},

    {"exchange.bought", "Куплено: {0} ({1}) за {2}", "Bought {0} ({1}) for {2}"},

    {"orders.done", "Заказ выполнен: +{0}", "Order completed: +{0}"},
    {"orders.not_enough", "На складе базы не хватает товаров", "Not enough goods in the base warehouse"},

    {"schedule.accepted", "Рейс принят: посадите пассажиров на станции отправления",
     "Run accepted: board passengers at the departure station"},
    {"schedule.ready", "Пассажиры в вагонах. Следующая остановка — {0}.", "Passengers on board. Next stop is {0}."},
    {"schedule.one_at_a_time", "Одновременно — только один рейс", "Only one run at a time"},
    {"schedule.limit_today", "На сегодня рейсы закончились ({0} в день). Новые будут завтра.",
     "No more scheduled runs today ({0} per day). New ones tomorrow."},
    {"schedule.stage", "Остановка «{0}» пройдена! Посадите пассажиров и везите их до станции «{1}».",
     "Stop «{0}» done! Board passengers and take them on to {1}."},

    {"staff.hired", "Новый сотрудник: {0}", "Hired: {0}"},
    {"staff.max", "Все места заняты", "All positions are filled"},

    {"upgrade.in_progress", "Улучшение уже идёт", "Upgrade already in progress"},
    {"upgrade.max", "Максимальный уровень", "Maximum level"},
    {"upgrade.started", "Улучшение начато, будет готово через {0}", "Upgrade started, ready in {0}"},

    {"research.done", "Уже исследовано", "Already researched"},
    {"research.need_center", "Сначала постройте научный центр", "Build the research center first"},
    {"research.not_enough_science", "Не хватает очков науки", "Not enough science"},
    {"research.requires", "Требуется: {0}", "Requires: {0}"},
    {"research.effect.maxspeedpercent", "+{0}% к макс. скорости", "+{0}% top speed"},
    {"research.effect.accelerationpercent", "+{0}% к разгону", "+{0}% acceleration"},
    {"research.effect.brakespercent", "+{0}% к торможению", "+{0}% braking"},
    {"research.effect.fuelefficiencypercent", "−{0}% расхода топлива", "−{0}% fuel consumption"},
    {"research.effect.loadspeedpercent", "+{0}% к скорости погрузки", "+{0}% loading speed"},
    {"research.effect.autopilot", "Открывает автопилот для локомотивов", "Unlocks the autopilot for locomotives"},

    {"price.note_demand", "▲ спрос ×{0} ({1} мин)", "▲ demand ×{0} ({1} min)"},
    {"price.note_sale", "▼ скидка ×{0} ({1} мин)", "▼ sale ×{0} ({1} min)"},
    {"price.event_demand", "Срочный спрос! «{0}» 15 минут платит за груз «{1}» почти вдвое больше",
     "Urgent demand! “{0}” pays almost double for “{1}” for 15 minutes"},
    {"price.event_sale", "Распродажа! «{0}» 15 минут продаёт груз «{1}» со скидкой 30%",
     "Sale! “{0}” sells “{1}” at 30% off for 15 minutes"},
    {"price.event_glut", "Избыток! «{0}» 15 минут платит за груз «{1}» почти вдвое меньше",
     "Glut! “{0}” pays almost half for “{1}” for 15 minutes"},
    {"price.event_shortage", "Дефицит! «{0}» 15 минут продаёт груз «{1}» на 60% дороже",
     "Shortage! “{0}” sells “{1}” 60% dearer for 15 minutes"},
    {"price.note_glut", "▼ избыток ×{0} ({1} мин)", "▼ glut ×{0} ({1} min)"},
    {"price.note_shortage", "▲ дефицит ×{0} ({1} мин)", "▲ shortage ×{0} ({1} min)"},

    {"reward.bp", "очк. пропуска", "pass points"},
    {"reward.coins", "монет", "coins"},
    {"reward.gems", "кристаллов", "gems"},
    {"reward.science", "науки", "science"},
    {"reward.xp", "опыта", "XP"},

    {"task.cargo_any", "Доставьте {0} ед. любого груза", "Deliver {0} units of any cargo"},
    {"task.cargo_good", "Доставьте {0} {1} груза «{2}»", "Deliver {0} {1} of {2}"},
    {"task.distance", "Преодолейте {0} км", "Drive {0} km"},
    {"task.earn", "Заработайте монеты: {0}", "Earn {0} coins"},
    {"task.market", "Продайте {0} ед. груза (предприятиям или на бирже)",
     "Sell {0} units of cargo (to industries or on the exchange)"},
    {"task.orders", "Выполните особые заказы: {0}", "Complete {0} special orders"},
    {"task.passengers", "Перевезите пассажиров: {0}", "Carry {0} passengers"},

    {"ach.cond.passengers", "Перевезите пассажиров: {0} (всего)", "Carry {0} passengers (in total)"},
    {"ach.cond.cargo_total", "Доставьте {0} ед. любого груза (продажа или выгрузка на склад)",
     "Deliver {0} units of any cargo (sale or unloading to the warehouse)"},
    {"ach.cond.cargo_good", "Доставьте {0} {1} груза «{2}»", "Deliver {0} {1} of {2}"},
    {"ach.cond.money", "Заработайте монеты: {0} (продажи, билеты, рейсы)", "Earn {0} coins (sales, tickets, runs)"},
    {"ach.cond.distance", "Преодолейте {0} км на своих поездах", "Drive {0} km with your trains"},
    {"ach.cond.orders", "Выполните особые заказы: {0} (раздел «Задания»)", "Complete {0} special orders (Tasks tab)"},
    {"ach.cond.runs", "Выполните рейсы по расписанию: {0} (раздел «Задания»)",
     "Complete {0} scheduled runs (Tasks tab)"},
    {"ach.cond.other", "{0}: {1}", "{0}: {1}"},
};

}  // namespace

// The "price.event" rows state the duration of 15 minutes, the 30% discount and the 60% surcharge
// as fixed words; their placeholders carry only the site in {0} and the cargo in {1}. If those
// amounts change in the game, the sentences have to be edited in both languages. The "price.note"
// rows work the other way and take both the factor and the minutes as values, so 1.8 and 12 in
// "price.note_demand" give "▲ demand ×1.8 (12 min)".
std::span<const Row> Economy() {
    // Keys are matched character by character, including case. Endings such as "maxspeedpercent"
    // are written in lower case without separators, unlike "need_center", and a key spelt any
    // other way would not find the row.
    return Rows;
}

}  // namespace Railway::Texts
