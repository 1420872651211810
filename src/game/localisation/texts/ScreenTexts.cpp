/*
 * Keeps the wording of menus, dialogs and status bars in Russian and English as one compile-time
 * table and exposes it as a span. Screen() gives access to the rows, while the array has internal
 * linkage and can share the name Rows with the table in LineTexts.cpp without a clash. Keys here
 * begin with ui., which keeps them apart from the keys in that table. The texts are templates
 * rather than finished lines: they go out with numbered placeholders, size and bold tags and
 * bracketed tokens such as [coin] still in them. Neither table depends on the other, so the two
 * can be read in any order.
 */
#include "game/localisation/texts/Texts.h"

namespace Railway::Texts {
namespace {

// Some rows lean on others and need editing together. ui.depot.sell_ask quotes the caption in
// ui.depot.sell_confirm, so renaming one without the other would point the player to a button
// label that isn't there. ui.depot.fuel and ui.depot.electric are lower-case fragments that fit
// {1} of ui.depot.loco_state, as in "Condition 80%, fuel 300/500 L, mileage 120 km". The three
// ui.derail.text variants have the speed as their only placeholder, so the choice between them
// doesn't change the arguments. An index may repeat: with A and B, ui.obj.run_wait reads "Run A →
// B: board passengers at A".
constexpr Row Rows[] = {
    {"ui.bar.level", "Ур. {0}  <size=20>{1}/{2} опыта</size>", "Lv {0}  <size=20>{1}/{2} XP</size>"},
    {"ui.bar.menu", "Меню", "Menu"},
    {"ui.bar.level_short", "Ур. {0}", "Lv {0}"},

    {"ui.page.depot", "Депо", "Depot"},
    {"ui.page.shop", "Магазин", "Shop"},
    {"ui.page.base", "База", "Base"},
    {"ui.page.tasks", "Задания", "Tasks"},
    {"ui.page.exchange", "Биржа", "Exchange"},
    {"ui.page.info", "Автопилот", "Autopilot"},
    {"ui.page.pass", "Пропуск", "Pass"},
    {"ui.page.settings", "Настройки", "Settings"},
    {"ui.page.achievements", "Достижения", "Achievements"},
    {"ui.page.factories", "Предприятия", "Industries"},
    {"ui.page.wagons", "Вагоны", "Wagons"},
    {"ui.page.daily", "Награда", "Reward"},
    {"ui.page.leaderboard", "Рейтинг", "Leaderboard"},

    {"ui.depot.passenger_only", "Только пассажирские", "Passenger only"},
    {"ui.depot.train", "Поезд", "Train"},
    {"ui.depot.composition", "Локомотив: {0}, вагонов в составе: {1} из {2}",
     "Locomotive: {0}, wagons in train: {1} of {2}"},
    {"ui.depot.no_spawner", "На этой карте нет депо для выпуска поездов", "This map has no depot to send trains from"},
    {"ui.depot.in_depot", "Поезд в депо", "The train is in the depot"},
    {"ui.depot.deploy", "На линию", "Send out"},
    {"ui.depot.on_line", "Поезд на линии", "The train is on the line"},
    {"ui.depot.return", "Вернуть в депо", "Return to depot"},
    {"ui.depot.locos", "Локомотивы ({0}/{1})", "Locomotives ({0}/{1})"},
    {"ui.depot.in_work", "занят", "busy"},
    {"ui.depot.select", "Выбрать", "Select"},
    {"ui.depot.selected", "Выбран", "Selected"},
    {"ui.depot.loco_state", "Состояние {0}%, {1}, пробег {2} км", "Condition {0}%, {1}, mileage {2} km"},
    {"ui.depot.fuel", "топливо {0}/{1} л", "fuel {0}/{1} L"},
    {"ui.depot.electric", "электротяга", "electric"},
    {"ui.depot.wagons", "Вагоны ({0}/{1})", "Wagons ({0}/{1})"},
    {"ui.depot.no_wagons", "Вагонов пока нет", "No wagons yet"},
    {"ui.depot.add", "Добавить", "Add"},
    {"ui.depot.sell", "Продать", "Sell"},
    {"ui.depot.sell_confirm", "Точно? +{0}", "Sure? +{0}"},
    {"ui.depot.sell_ask", "Продать вагон «{0}» за {1}? Нажмите «Точно?», чтобы подтвердить.",
     "Sell {0} for {1}? Tap Sure? to confirm."},
    {"ui.depot.sell_last_pax", "Это ваш последний пассажирский вагон — без него не заработать на пассажирах.",
     "This is your last passenger car — without it you can't earn from passengers."},
    {"ui.depot.wagon_cargo", "{0}: {1}/{2} {3}", "{0}: {1}/{2} {3}"},
    {"ui.depot.wagon_empty", "Пустой, вместимость {0}", "Empty, capacity {0}"},
    {"ui.depot.stats", "До {0} км/ч, разгон {1} м/с², торможение {2} м/с², автопилот: {3}",
     "Up to {0} km/h, acceleration {1} m/s², braking {2} m/s², autopilot: {3}"},
    {"ui.depot.repairing", "Ремонт: осталось {0}", "Repair: {0} left"},
    {"ui.depot.condition_ok", "Состояние {0}% — ремонт не нужен", "Condition {0}% — no repair needed"},
    {"ui.depot.repair", "Ремонт: состояние {0}% → 100%, займёт {1}", "Repair: condition {0}% → 100%, takes {1}"},
    {"ui.depot.refuel", "Полный бак ({0} [coin] за литр)", "Fill the tank ({0} [coin] per litre)"},
    {"ui.depot.refuel_at_base", "Заправиться можно в депо", "Refuel at the depot"},
    {"ui.depot.order_hint", "Порядок вагонов: 1 — сразу за локомотивом. Меняйте их местами кнопками ▲ ▼.",
     "Wagon order: 1 is right behind the locomotive. Use ▲ ▼ to swap wagons."},
    {"ui.depot.remove", "Убрать", "Remove"},
    {"ui.depot.not_in_train", "не в составе", "not in the train"},
    {"ui.depot.choose", "Выбрать", "Select"},
    {"ui.depot.condition_bar", "Состояние {0}%", "Condition {0}%"},
    {"ui.depot.fuel_bar", "Топливо {0} / {1} л", "Fuel {0} / {1} L"},
    {"ui.depot.repair_btn", "Ремонт {0}", "Repair {0}"},
    {"ui.depot.repairing_btn", "Ремонт: {0} · {1} [gem]", "Repair: {0} · {1} [gem]"},
    {"ui.depot.refuel_btn", "Заправить {0}", "Refuel {0}"},

    {"ui.up.level", "Уровень {0}", "Level {0}"},
    {"ui.up.max", "Макс. уровень", "Max level"},
    {"ui.up.max_btn", "Максимум", "Maxed"},
    {"ui.up.running", "Улучшается\n<size=20>осталось {0}</size>", "Upgrading\n<size=20>{0} left</size>"},
    {"ui.up.buy_first", "Сначала купите", "Buy it first"},
    {"ui.up.need_research", "Не исследовано", "Needs research"},

    {"ui.consist.info", "{0} · вагонов {1} из {2}", "{0} · wagons {1} of {2}"},
    {"ui.consist.loco", "до {0} км/ч, вагонов до {1}", "up to {0} km/h, up to {1} wagons"},
    {"ui.consist.add", "Добавить вагон", "Add wagon"},
    {"ui.consist.back", "Назад", "Back"},
    {"ui.consist.depart", "Отправиться", "Depart"},

    {"ui.picker.own", "Ваши свободные вагоны (занято мест: {0} из {1})", "Your free wagons ({0} of {1} slots used)"},
    {"ui.picker.none", "Свободных вагонов нет — купите ниже", "No free wagons — buy one below"},

    {"ui.pause.title", "Пауза", "Pause"},
    {"ui.pause.resume", "Продолжить", "Resume"},
    {"ui.pause.depot", "В депо", "To depot"},

    {"ui.autopilot.status", "Автопилот → {0}: {1} м", "Autopilot → {0}: {1} m"},
    {"ui.autopilot.stop", "Выключить", "Turn off"},
    {"ui.autopilot.unavailable", "Автопилот: {0}", "Autopilot: {0}"},

    {"ui.obj.run", "Рейс {0} → {1}: осталось {2}", "Run {0} → {1}: {2} left"},
    {"ui.obj.run_wait", "Рейс {0} → {1}: посадите пассажиров на станции «{0}»",
     "Run {0} → {1}: board passengers at {0}"},
    {"ui.obj.task", "Задание: {0} — {1}/{2}", "Task: {0} — {1}/{2}"},
    {"ui.obj.order", "Особый заказ: {0}", "Special order: {0}"},
    {"ui.obj.missions_done", "Все миссии выполнены!", "All missions complete!"},
    {"ui.obj.mission", "Миссия {0}: {1} — {2}/{3}", "Mission {0}: {1} — {2}/{3}"},
    {"ui.obj.orders", "Особых заказов: {0}, готово: {1}", "Special orders: {0}, ready: {1}"},
    {"ui.obj.achievement", "Достижение «{0}»: {1}/{2}", "Achievement “{0}”: {1}/{2}"},

    {"ui.mission.claim", "Забрать: {0}", "Claim: {0}"},

    {"ui.derail.title", "Поезд сошёл с рельсов!", "Train derailed!"},
    {"ui.derail.text",
     "Столкновение с поездом на скорости {0} км/ч.\n"
     "Локомотив разбит — состояние 0%.\n\n"
     "Посмотрите рекламу, чтобы сразу починить его и поставить на рельсы на месте аварии. Или вернитесь в депо и "
     "отремонтируйте его там.",
     "Collision with a train at {0} km/h.\n"
     "The locomotive is wrecked — condition 0%.\n\n"
     "Watch an ad to repair it instantly and put it back on the rails where it crashed. Or return to the depot and "
     "repair it there."},
    {"ui.derail.menu", "В меню", "To menu"},
    {"ui.derail.repair_ad", "Ремонт (реклама)", "Repair (ad)"},
    {"ui.derail.repair_free", "Бесплатный ремонт ({0})", "Repair for free ({0})"},
    {"ui.derail.text_free",
     "Столкновение с поездом на скорости {0} км/ч.\n"
     "Локомотив разбит — состояние 0%.\n\n"
     "Раз в день локомотив можно бесплатно починить и поставить на рельсы прямо на месте. Или вернитесь на ремонт в "
     "депо.",
     "Collision with a train at {0} km/h.\n"
     "The locomotive is wrecked — condition 0%.\n\n"
     "Once a day the locomotive can be repaired for free and put back on the rails on the spot. Or return to the "
     "depot for repairs."},
    {"ui.derail.text_free_none",
     "Столкновение с поездом на скорости {0} км/ч.\n"
     "Локомотив разбит — состояние 0%.\n\n"
     "Бесплатный ремонт на месте сегодня уже использован. Вернитесь на ремонт в депо.",
     "Collision with a train at {0} km/h.\n"
     "The locomotive is wrecked — condition 0%.\n\n"
     "Today's free on-the-spot repair has been used. Return to the depot for repairs."},
    {"ui.derail.repaired", "Локомотив отремонтирован и снова на рельсах", "Locomotive repaired and back on the rails"},

    {"ui.offline.title", "Пока вас не было", "While you were away"},
    {"ui.offline.text", "Прошло {0}.\nВаши сотрудники заработали: {1}", "{0} have passed.\nYour staff earned: {1}"},
    {"ui.offline.take", "Забрать", "Collect"},
    {"ui.offline.double", "×2 за рекламу", "×2 for an ad"},

    {"ui.trip.title", "Итоги поездки", "Trip results"},
    {"ui.trip.ok", "Забрать", "Collect"},
    {"ui.trip.passengers", "Перевезено пассажиров: <b>{0}</b>", "Passengers delivered: <b>{0}</b>"},
    {"ui.trip.cargo", "Доставлено груза: <b>{0} т</b>", "Cargo delivered: <b>{0} t</b>"},
    {"ui.trip.distance", "Пройдено: <b>{0} км</b>", "Distance: <b>{0} km</b>"},
    {"ui.trip.xp", "Опыт: <b>+{0}</b>", "Experience: <b>+{0}</b>"},
    {"ui.trip.time", "Время в пути: {0}", "Time on the road: {0}"},
    {"ui.trip.double", "×2 ► За рекламу ({0}/{1})", "×2 ► Watch ad ({0}/{1})"},
    {"ui.trip.double_free", "×2 ► Бесплатно ({0}/{1})", "×2 ► Free ({0}/{1})"},

    {"ui.level.title", "Новый уровень!", "Level up!"},
    {"ui.level.ok", "Отлично!", "Great!"},
    {"ui.level.banner", "Уровень {0}!", "Level {0}!"},
    {"ui.level.unlocked", "Теперь доступно: {0}", "New unlocks: {0}"},
    {"ui.level.nothing", "В этот раз ничего нового — всё впереди!", "No new unlocks this time — more to come!"},
    {"ui.level.unlock_factory", "Доступно предприятие", "Business available"},
    {"ui.level.unlock_loco", "Новый локомотив", "New locomotive"},
    {"ui.level.unlock_wagon", "Новый вагон", "New wagon"},

    {"ui.update.version", "Версия {0}", "Version {0}"},
    {"ui.update.next", "Далее", "Next"},
    {"ui.update.ok", "Отлично!", "Great!"},
    {"ui.update.back", "Назад", "Back"},
};

}  // namespace

// The caller gets unformatted text. With 7, 120 and 300, ui.bar.level reads "Lv 7" and "120/300
// XP", and the size tag around the second part is still there for whatever draws it. Line breaks
// are part of the strings too, and the double \n in the derail texts leaves an empty line between
// paragraphs. Look rows up by key and not by wording: ui.page.info reads "Autopilot", while
// ui.depot.select and ui.depot.choose share one text. Nothing here rejects a repeated key, so
// which row would win depends on the code that searches the span.
std::span<const Row> Screen() {
    // Rows is declared without a bound and gets its size from the initialiser, so its definition
    // has to stand above this line for the conversion to know the length. The element type must be
    // const Row because the array is constexpr; a span of plain Row wouldn't compile. Each row has
    // a single form per language and no plural variants, and that can't be mended after the rows
    // leave here. Russian texts with counts therefore often put the number after the noun, as in
    // ui.depot.composition, where the wording suits 1, 2 or 5 wagons alike. A new text with a
    // count needs the same care.
    return Rows;
}

}  // namespace Railway::Texts
