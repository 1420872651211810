/*
 * Holds a constant table of Russian and English messages about driving, track events, weather and
 * the map, and hands it out as a read-only view. In each row a dotted key comes first, then the
 * Russian text, then the English one. Other source files reach the table through Line(), because
 * Rows sits in an unnamed namespace. Nothing here is built or changed at run time, so no setup
 * call has to come first. Filling placeholders such as {0} is left to the reader of the rows.
 */
#include "game/localisation/texts/Texts.h"

namespace Railway::Texts {
namespace {

constexpr Row Rows[] = {
    {"speed.fine", "Превышение (ограничение {0} км/ч)! Штраф\u00A0{1}", "Speeding (limit {0} km/h)! Fine {1}"},
    {"speed.kind.curve", "кривая", "curve"},
    {"speed.kind.bridge", "мост", "bridge"},
    {"speed.kind.tunnel", "тоннель", "tunnel"},
    {"speed.kind.station", "станция", "station"},
    {"speed.kind.factory", "предприятие", "industry"},
    {"speed.kind.signal", "светофор", "signal"},
    {"speed.kind.repair", "ремонт пути", "track repair"},
    {"speed.nofine", "Превышение! Без штрафа: {0}", "Speeding! No fine: {0}"},
    {"speed.warn", "Превышение! Ограничение {0} км/ч — сбавьте скорость. С {1} уровня за это штрафуют.",
     "Overspeed! Limit {0} km/h — slow down. From level {1} this is fined."},
    {"speed.ahead", "Через {1} м ограничение {0} км/ч — тормозите", "Speed limit {0} km/h in {1} m ahead — brake"},

    {"signal.red_ahead", "Впереди красный сигнал — тормозите!", "Red signal ahead — brake!"},
    {"signal.red_fine", "Вы проехали на красный! Штраф\u00A0{0}", "You passed a red signal! Fine {0}"},
    {"signal.red_passed_nofine", "Вы проехали на красный! Без штрафа: {0}", "You passed a red signal! No fine: {0}"},
    {"signal.red_passed", "Вы проехали на красный! Со 2 уровня за это штрафуют.",
     "You passed a red signal! From level 2 this is fined."},

    {"fine.off_level", "на уровнях 1–2 только предупреждение", "levels 1–2 only warn"},
    {"fine.off_settings", "штрафы выключены в Настройках → Правила вождения",
     "fines are off in Settings → Driving rules"},

    {"event.cows", "Впереди на путях коровы! Подъехав ближе, дайте гудок или остановитесь перед ними",
     "Cows on the track ahead! Sound the horn when closer, or stop before them"},
    {"event.cows_near", "Коровы уже близко — гудок или тормоз!", "The cows are close — horn or brake!"},
    {"event.cows_gone", "Коровы ушли с путей", "The cows left the track"},
    {"event.cows_hit", "Вы сбили коров!", "You hit the cows!"},
    {"event.cows_hit_fine", "Вы сбили коров! Штраф\u00A0{0}", "You hit the cows! Fine {0}"},
    {"event.car", "Впереди на переезде заглохла машина! Остановитесь перед переездом и подождите",
     "A car stalled on the level crossing ahead! Stop before the crossing and wait"},
    {"event.car_near", "На переезде машина — тормозите!", "The crossing is blocked by a car — brake!"},
    {"event.car_wait", "Водитель заводит машину… (гудок его поторопит)",
     "The driver is starting the car… (the horn hurries him)"},
    {"event.car_gone", "Машина уехала, переезд свободен", "The car has left, the crossing is clear"},
    {"event.car_hit", "Столкновение с машиной на переезде!", "Collision with a car at the crossing!"},
    {"event.car_hit_fine", "Столкновение с машиной на переезде! Штраф\u00A0{0}",
     "Collision with a car at the crossing! Fine {0}"},
    {"event.tree", "Впереди на пути упало дерево! Остановитесь перед ним — трактор уже едет",
     "A tree has fallen on the track ahead! Stop before it — a tractor is on its way"},
    {"event.tree_near", "Упавшее дерево уже близко — тормозите!", "The fallen tree is close — brake!"},
    {"event.tree_tractor", "Трактор приехал — дерево убирают…", "The tractor has arrived — the tree is being cleared…"},
    {"event.tree_clear", "Дерево убрали, путь свободен", "The tree is cleared, the track is free"},
    {"event.tree_hit", "Поезд врезался в упавшее дерево!", "The train hit the fallen tree!"},
    {"event.tree_hit_fine", "Поезд врезался в упавшее дерево! Штраф\u00A0{0}",
     "The train hit the fallen tree! Fine {0}"},
    {"event.repair", "Впереди ремонт пути: ограничение {0} км/ч", "Track repair ahead: limit {0} km/h"},

    {"weather.rain", "Пошёл дождь — рельсы скользкие, тормозите заранее",
     "It is raining — the rails are slippery, brake early"},
    {"weather.rain_end", "Дождь закончился", "The rain has stopped"},
    {"weather.fog", "Опустился туман — следите за светофорами", "Fog is rolling in — watch the signals"},
    {"weather.fog_end", "Туман рассеялся", "The fog has lifted"},

    {"spotters.happy", "Споттеры в восторге!", "The trainspotters are thrilled!"},
    {"spotters.secret", "Споттеры в восторге! Открыто секретное достижение «Привет, споттеры!»",
     "The trainspotters are thrilled! Secret achievement unlocked: \"Hello, spotters!\""},

    {"map.title", "Карта", "Map"},
    {"map.open", "КАРТА (M)", "MAP (M)"},
    {"map.hint",
     "Нажмите на станцию, чтобы сделать её целью: она замигает, а маршрут станет жёлтым. Ещё раз — автопилот (если "
     "установлен)",
     "Tap a station to make it your target: it blinks and the route is shown in yellow. Tap again — autopilot (if "
     "installed)"},
    {"map.target_set", "Цель: {0} — маршрут показан жёлтым.", "Target: {0} — the route is shown in yellow."},
    {"map.tap_again_autopilot", "Нажмите ещё раз, чтобы включить автопилот.", "Tap again for autopilot."},
    {"map.tap_again_clear", "Нажмите ещё раз, чтобы снять цель.", "Tap again to clear the target."},
    {"map.target_cleared", "Цель снята.", "Target cleared."},
    {"map.legend.route", "Маршрут", "Route"},
    {"map.no_autopilot", "На этом локомотиве нет автопилота.", "This locomotive has no autopilot."},
    {"map.legend.you", "Вы", "You"},
    {"map.legend.base", "Депо / база", "Depot / base"},
    {"map.legend.station", "Станции", "Stations"},
    {"map.legend.extractor", "Добыча", "Extraction"},
    {"map.legend.processor", "Заводы", "Factories"},
    {"map.legend.water", "Вода", "Water"},
    {"map.legend.track", "Пути", "Tracks"},

    {"cleanview.hint_touch", "Интерфейс скрыт. Коснитесь дважды, чтобы вернуть его",
     "UI hidden. Double-tap to bring it back"},
    {"cleanview.hint_pc", "Интерфейс скрыт. Нажмите H или щёлкните дважды, чтобы вернуть его",
     "UI hidden. Press H or double-click to bring it back"},
};

}  // namespace

// Rows has static storage duration, so the span stays valid for the whole run and may be kept. The
// table is a constant expression, so even a call made while other global objects are being
// constructed sees every row. Rows come in source order, grouped by topic and not sorted by key
// (speed stands before signal), so a binary search by key would miss entries.
std::span<const Row> Line() {
    // The array converts to the span implicitly and its length comes from the array type, so a new
    // row is included with no count to update. Only a pointer and a length are returned, not the
    // rows themselves. An array local to the function and not static would leave the caller with a
    // dangling view.
    return Rows;
}

}  // namespace Railway::Texts
