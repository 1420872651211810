/*
 * Holds the Russian and English texts for the settings window, save messages, language names,
 * graphics screen and low frame rate prompt, and hands them out as one read-only block. A row ties
 * a key to its two texts, Russian first and English second. The table sits in an unnamed
 * namespace, so Settings() is the one way to reach it from outside. Nothing is built at run time,
 * and no other call has to come first. Placeholders are stored unfilled: the photo grading panel,
 * for one, supplies the number when it asks for ui.settings.m, and 1500 then reads 1500 m in
 * English.
 */
#include "game/localisation/texts/Texts.h"

namespace Railway::Texts {
namespace {

// Fields are filled by position, so the commas carry meaning. Neighbouring literals with no comma
// between them join into one, which is how long texts run over several lines. Losing the comma
// between Вкл and On would still compile, with ВклOn as the Russian text and an empty English one.
// Some texts quote others: gm.fps_capped30 names the caption gm.fps_limit, declined in Russian,
// and gfx.tier_migrated names gm.title, so a renamed caption must be changed there too. Figures
// such as 1000 m and 30 FPS are plain text and do not follow a limit changed in code.
constexpr Row Rows[] = {
    {"ui.settings.mission_hints", "Подсказки миссий", "Mission hints"},
    {"ui.settings.privacy_title", "Конфиденциальность", "Privacy"},
    {"ui.settings.privacy_hint", "Какие данные собирает игра и как они используются",
     "What data the game collects and how it is used"},
    {"ui.settings.privacy_open", "Политика", "Policy"},
    {"ui.settings.notifications", "Уведомления", "Notifications"},
    {"ui.settings.on", "Вкл", "On"},
    {"ui.settings.off", "Выкл", "Off"},
    {"ui.settings.controls", "Управление", "Controls"},
    {"ui.settings.auto", "Авто", "Auto"},
    {"ui.settings.desktop", "Клавиатура", "Keyboard"},
    {"ui.settings.touch", "Сенсор", "Touch"},
    {"ui.settings.graphics", "Графика", "Graphics"},
    {"ui.settings.sound", "Звук", "Sound"},
    {"ui.settings.music", "Музыка", "Music"},
    {"ui.settings.sfx", "Звуки", "Sounds"},
    {"ui.settings.gfx_min", "Минимум", "Minimum"},
    {"ui.settings.gfx_min_info", "Самая простая графика — для слабых устройств",
     "The simplest graphics, for weak devices"},
    {"ui.settings.gfx_low", "Низкая", "Low"},
    {"ui.settings.gfx_medium", "Средняя", "Medium"},
    {"ui.settings.postfx", "Постобработка", "Post-processing"},
    {"ui.settings.gfx_high", "Высокая", "High"},
    {"ui.settings.draw_distance", "Дальность прорисовки", "Draw distance"},
    {"ui.settings.ai_trains", "Поездов на карте", "Trains on the map"},
    {"ui.settings.time_of_day", "Время суток", "Time of day"},
    {"ui.settings.tod_morning", "Утро", "Morning"},
    {"ui.settings.tod_day", "День", "Day"},
    {"ui.settings.tod_evening", "Вечер", "Evening"},
    {"ui.settings.tod_night", "Ночь", "Night"},
    {"ui.settings.m", "{0} м", "{0} m"},
    {"ui.settings.save", "Сохранение", "Saving"},
    {"ui.settings.save_info", "Хранилище: {0}. Прогресс сохраняется автоматически.",
     "Storage: {0}. Progress is saved automatically."},
    {"ui.save.failed",
     "Игру не удаётся сохранить: на диске нет места или папка {0} закрыта для записи. Освободите место или проверьте "
     "права на папку — игра продолжает попытки.",
     "The game cannot be saved: the disk is full or the folder {0} cannot be written to. Free some space or check the "
     "folder's permissions — the game keeps trying."},
    {"ui.save.works_again", "Игра снова сохраняется.", "The game is being saved again."},
    {"ui.save.quit_failed",
     "Последнюю игру сохранить не удалось: освободите место на диске или проверьте права на папку {0}. Игра "
     "закрывается.",
     "Your last play could not be saved: free some space on the disk or check the permissions of the folder {0}. The "
     "game is closing."},
    {"ui.save.newer_kept",
     "Это сохранение сделано более новой версией игры. Оно отложено в файл {0}; эта версия продолжает его без того, "
     "чего не знает.",
     "This save comes from a newer version of the game. It was kept as {0}; this version goes on from it without what "
     "it does not know."},
    {"ui.save.new_game_kept",
     "Сохранённую игру не удалось прочитать, поэтому начата новая. Прежнее сохранение отложено: {0}.",
     "The saved game could not be read, so a new game has begun. The old save is kept as {0}."},
    {"ui.save.replaced_kept",
     "Пока шла игра, на место её сохранения положили другое. Оно отложено в файл {0}, а игра продолжает свою.",
     "Another save was put in place of this game's own while it ran. It is kept as {0}, and this game goes on "
     "from its own."},
    {"ui.settings.reset_hint", "Начать заново", "Start over"},
    {"ui.settings.reset", "Сбросить", "Reset"},
    {"ui.settings.reset_confirm", "Весь прогресс будет удалён! Нажмите ещё раз, чтобы подтвердить.",
     "All progress will be deleted! Press again to confirm."},
    {"ui.settings.reset_yes", "Да, сбросить", "Yes, reset"},
    {"ui.settings.distance_warn", "Больше 1000 м сильно снижает производительность и FPS",
     "Above 1000 m greatly reduces performance and FPS"},
    {"ui.settings.screen", "Экран", "Screen"},
    {"ui.settings.gfx_ultra", "Ультра", "Ultra"},
    {"ui.settings.display", "Режим экрана", "Display mode"},
    {"ui.settings.quit", "Выход из игры", "Quit the game"},
    {"ui.settings.quit_btn", "Выйти", "Quit"},
    {"ui.settings.fullscreen", "Полный экран", "Full screen"},
    {"ui.settings.windowed", "В окне", "Windowed"},
    {"ui.settings.resolution", "Разрешение", "Resolution"},
    {"ui.settings.rules", "Правила вождения", "Driving rules"},
    {"ui.settings.penalties", "Штрафы (превышение, столкновения)", "Fines (speeding, collisions)"},
    {"ui.settings.events", "Случайные события в пути", "Random events on the way"},
    {"ui.settings.detail", "Детализация вблизи (трава, деревья)", "Nearby detail (grass, trees)"},
    {"ui.settings.detail_value", "{0}% · трава {1} м", "{0}% · grass {1} m"},
    {"ui.settings.cutout", "Весь экран (под вырезом камеры)", "Full screen (under the camera cutout)"},
    {"ui.settings.bad_weather", "Непогода (дождь, туман)", "Bad weather (rain, fog)"},
    {"ui.settings.weather_never", "никогда", "never"},
    {"ui.settings.percent", "{0}%", "{0}%"},
    {"ui.settings.track_guide", "Линия маршрута на путях", "Route line on track"},
    {"ui.settings.track_guide_auto", "(сейчас включена — первые миссии)", "(on now — first missions)"},
    {"ui.settings.boarding_camera", "Камера заднего вида при посадке", "Rear-view camera at boarding"},
    {"ui.settings.loco_volume", "Локомотив", "Locomotive"},
    {"ui.settings.ambient_volume", "Окружение", "Ambience"},

    {"lang.ru", "Русский", "Русский"},
    {"lang.en", "English", "English"},
    {"lang.current", "Язык: Русский", "Language: English"},

    {"gm.title", "Мастер графики", "Graphics Master"},
    {"gm.settings_row", "Все настройки графики и проверка FPS", "All graphics settings and an FPS test"},
    {"gm.open", "Открыть", "Open"},
    {"gm.subtitle",
     "Камера облетает поезд на станции. Выберите пресет или настройте всё сами — и следите за FPS справа.",
     "The camera circles a train at a station. Pick a preset or tune it yourself — and watch the FPS on the right."},
    {"gm.presets", "Пресеты", "Presets"},
    {"gm.manual", "Тонкая настройка", "Fine tuning"},
    {"gm.custom_active", "Свои настройки (поверх пресета). Нажмите на пресет, чтобы вернуть исходные.",
     "Custom settings (on top of a preset). Tap a preset to restore defaults."},
    {"gm.scale", "Разрешение рендера", "Render resolution"},
    {"gm.textures", "Разрешение текстур", "Texture resolution"},
    {"gm.tex_full", "Полное", "Full"},
    {"gm.tex_half", "½", "½"},
    {"gm.tex_quarter", "¼", "¼"},
    {"gm.msaa", "Сглаживание (MSAA)", "Anti-aliasing (MSAA)"},
    {"gm.shadows", "Тени", "Shadows"},
    {"gm.post", "Постобработка", "Post-processing"},
    {"gm.grass", "Трава", "Grass"},
    {"gm.trees", "Детальные деревья", "Detailed trees"},
    {"gm.trees_note",
     "По умолчанию — на всю дальность прорисовки. Меньше — легче для слабых телефонов, но деревья появляются ближе.",
     "By default — up to the draw distance. Lower is lighter for weak phones, but trees pop in closer."},
    {"gm.fps_limit", "Частота кадров", "Frame rate"},
    {"gm.fps_max", "Макс.", "Max"},
    {"gm.fps_note", "60+ FPS — плавнее; 30 бережёт батарею, и телефон меньше греется.",
     "60+ FPS is smoother; 30 saves battery and keeps the phone cooler."},
    {"gm.off", "Выкл", "Off"},
    {"gm.on", "Вкл", "On"},
    {"gm.done", "Готово", "Done"},
    {"gm.fps_optimal", "Оптимальная частота — 60+ FPS", "Optimal frame rate — 60+ FPS"},
    {"gm.fps_capped30", "Ограничено до 30 FPS — измените «Частоту кадров»", "Capped at 30 FPS — change “Frame rate”"},
    {"gm.fps_low", "Слишком мало — снизьте пресет или дальность", "Too low — try a lower preset or draw distance"},

    {"gfx.tier_migrated",
     "Графика подстроена под ваш телефон, чтобы игра шла плавнее. Изменить: Настройки → Мастер графики.",
     "Graphics have been tuned for your phone for smoother play. Change: Settings → Graphics Master."},

    {"lowfps.title", "Игра идёт рывками", "The game isn't running smoothly"},
    {"lowfps.text",
     "Частота кадров в поездке была около {0} в секунду (для плавной игры нужно {1}).\n"
     "Снизьте настройки графики, и игра пойдёт плавнее. В мастере настроек можно выбрать пресет или настроить всё "
     "вручную и сразу увидеть FPS.",
     "While driving you had about {0} frames per second ({1} are needed for smooth play).\n"
     "Lower the graphics settings to make the game smoother. In the settings master you can pick a preset or "
     "fine-tune everything and see the FPS right away."},
    {"lowfps.master", "Открыть мастер настроек", "Open the settings master"},
    {"lowfps.keep", "Оставить как есть", "Keep current settings"},
};

}  // namespace

// The view stays valid for as long as the program runs, because the rows and the literals they
// point to have static storage; a caller may keep it, or single texts from it, without copying.
// Being constexpr, the table is ready before any dynamic initialisation, so even the constructor
// of a global elsewhere can call this. The compiler does not check that keys differ, so a new row
// needs a key not yet used. On and Off stand under both ui.settings and gm, and a change to one
// pair leaves the other as it was.
std::span<const Row> Settings() {
    // The span takes its length from the array's type, so adding or removing a row needs no count
    // changed here. It points at the array itself, which works because Rows outlives the call:
    // were the table a local array or vector of this function, the span would dangle on return.
    // The elements are const, so a caller cannot alter a text through it. Text lengths are in
    // bytes, not letters: in UTF-8 Вкл takes 6 and On takes 2, which matters to code that cuts or
    // measures a view.
    return Rows;
}

}  // namespace Railway::Texts
