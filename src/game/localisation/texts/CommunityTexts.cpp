/*
 * Supplies the texts for contact with the player outside normal play: offers, notifications, ads,
 * the video contest, sign-in to platform services, the leaderboard and community links. Community
 * exposes the constant rows as a span, and LocDefaults::Table copies them while it is being built.
 * Nothing is formatted here; numbered placeholders and rich text tags pass through as written. The
 * key prefix tells the groups apart, and since all areas share one table, a key used here must not
 * occur in any other area either.
 */
#include "game/localisation/texts/Texts.h"

namespace Railway::Texts {
namespace {

// A comma separates the languages, while string literals without a comma between them are joined.
// In "promo.how_text" each language is cut into two pieces, and the space before the closing quote
// keeps "screenshot of" and "the view" apart. A lost comma would merge Russian and English into
// one field. "ads.countdown" uses a Russian form that fits 2, 3 and 4 seconds, as in "через 3
// секунды"; one second needs another ending, so "ads.countdown_1" is a row of its own with the
// number written out and no placeholder.
constexpr Row Rows[] = {
    {"offer.header", "Особое предложение", "Special offer"},
    {"offer.header_ads", "Надоела реклама?", "Tired of ads?"},
    {"offer.no_ads_info", "Играйте без рекламных пауз", "Play without ad breaks"},
    {"offer.bp_title", "Премиум-пропуск", "Premium pass"},
    {"offer.pack", "Набор", "Pack"},
    {"offer.later", "Не сейчас", "Not now"},
    {"offer.social_header", "Присоединяйтесь!", "Join us!"},
    {"offer.social_tg_info", "Новости игры, планы обновлений и секреты разработки. Подпишитесь и получите кристаллы!",
     "Game news, update plans and dev secrets. Subscribe and get gems!"},
    {"offer.social_vk_info", "Новости, конкурсы и общение с игроками. Вступайте и получите кристаллы!",
     "News, contests and fellow players. Join and get gems!"},
    {"offer.social_go", "Открыть +{0}", "Open +{0}"},
    {"offer.value", "Выгодно", "Great value"},
    {"offer.once", "Только один раз", "One-time offer"},
    {"offer.forever", "Навсегда", "Forever"},

    {"notif.channel", "Игровые события", "Game events"},
    {"notif.channel_desc", "Ежедневная награда, готовые исследования и улучшения",
     "Daily reward, finished research and upgrades"},
    {"notif.daily.title", "Ежедневная награда", "Daily reward"},
    {"notif.daily.text", "Награда дня {0} из {1} ждёт вас!", "Day {0} of {1} reward is waiting for you!"},
    {"notif.job.title", "Готово!", "Done!"},
    {"notif.research.text", "Исследование «{0}» завершено", "Research \"{0}\" is complete"},
    {"notif.upgrade.text", "Улучшение завершено — загляните в игру", "Upgrade complete — come take a look"},
    {"notif.jobs.text", "Завершено задач: {0}", "Tasks complete: {0}"},
    {"notif.return.text1", "Поезда стоят в депо. Пора в рейс!",
     "Your trains are waiting in the depot. Time for a run!"},
    {"notif.return.text2", "Грузы ждут на станциях — возвращайтесь!", "Cargo is waiting at the stations — come back!"},

    {"ads.countdown", "Реклама через {0} секунды...", "Ad in {0} seconds..."},
    {"ads.countdown_1", "Реклама через 1 секунду...", "Ad in 1 second..."},
    {"ads.opening", "Реклама…", "Ad…"},
    {"ads.test", "Тестовая реклама", "Test ad"},
    {"ads.unavailable", "Реклама сейчас недоступна, попробуйте позже", "No ad available right now, try again later"},

    {"promo.id_hint", "Укажите его в сообщении — по нему мы выдадим награду",
     "Include it in your message so that we can send your reward"},
    {"promo.tg_message",
     "Конкурс видео Dovrana\nМой ID: {0}\nСсылка на видео: ", "Dovrana video contest\nMy ID: {0}\nVideo link: "},
    {"promo.menu", "Конкурс видео", "Video contest"},
    {"promo.window", "Конкурс видео", "Video contest"},
    {"promo.title", "Снимите видео — получите приз!", "Make a video, win a prize!"},
    {"promo.intro",
     "Опубликуйте видео об игре Dovrana в YouTube, TikTok или VK Клипах. Чем больше просмотров, тем ценнее награда.",
     "Post a video about Dovrana on YouTube, TikTok or VK Clips. The more views it gets, the bigger the reward."},
    {"promo.dates", "Акция идёт с 01.12.2026 по 31.01.2027", "The promo runs from 01.12.2026 to 31.01.2027"},
    {"promo.prizes", "Призы", "Prizes"},
    {"promo.prizes_note", "За каждое видео; выдаётся наибольшая достигнутая награда",
     "Per video; the highest tier reached is awarded"},
    {"promo.views", "{0} просмотров", "{0} views"},
    {"promo.loco_set", "ЭД4М + 2 вагона ЭД4М", "ED4M + 2 ED4M cars"},
    {"promo.starter", "набор новичка", "Starter pack"},
    {"promo.driver", "набор машиниста", "Driver pack"},
    {"promo.main_prize", "главный приз", "main prize"},
    {"promo.rules", "Правила", "Rules"},
    {"promo.rule1", "В видео есть игровой процесс (не меньше 15 секунд); озвучка, музыка и монтаж приветствуются.",
     "The video shows gameplay (at least 15 seconds); your voice-over, music and editing are welcome."},
    {"promo.rule2", "В описании есть название игры и хештег <b>#Dovrana</b>.",
     "The description has the game name and the hashtag <b>#Dovrana</b>."},
    {"promo.rule3", "Видео снято вами, открыто для всех и опубликовано в дни акции.",
     "The video is your own, public and posted during the promo."},
    {"promo.rule4", "Просмотры считаются через 14 дней после публикации.",
     "Views are counted 14 days after publishing."},
    {"promo.rule5", "Накрученные просмотры не засчитываются.", "Artificially boosted views do not count."},
    {"promo.how", "Как получить приз", "How to claim your prize"},
    {"promo.how_text",
     "Отправьте организатору <b><color=#7cc4ff>{0}</color></b> личное сообщение: ссылку на видео, скриншот "
     "статистики просмотров и свой ID (он ниже). Награда придёт в ответ.",
     "Send the organiser <b><color=#7cc4ff>{0}</color></b> a direct message with the video link, a screenshot of "
     "the view statistics and your ID shown below. The reward comes in reply."},
    {"promo.note", "Все призы — игровые и на деньги не обмениваются.",
     "All prizes are in-game items and cannot be exchanged for money."},
    {"promo.send_hint", "Видео уже набрало просмотры?", "Has your video got the views?"},
    {"promo.send", "Отправить видео", "Send your video"},

    {"promo_code.your_id", "Ваш ID:", "Your ID:"},
    {"promo_code.copy", "Копировать", "Copy"},
    {"promo_code.copied", "ID скопирован", "ID copied"},

    {"ui.ads.limit_today", "Лимит на сегодня", "Daily limit reached"},
    {"ui.ads.unavailable", "Реклама сейчас недоступна", "Ad is not available right now"},
    {"ui.ads.loading", "Реклама загружается…", "Loading ad…"},

    {"ui.feedback.title", "Предложить идею / сообщить об ошибке", "Suggest an idea / report a bug"},
    {"ui.feedback.desc", "Напишите нам в обсуждении сообщества", "Write to us in the community discussion"},

    {"ui.gc.achievements_hint", "Достижения в Game Center", "Achievements in Game Center"},

    {"ui.gpgs.title", "Google Play Игры", "Google Play Games"},
    {"ui.gpgs.signed_in", "Вы вошли: {0}. Прогресс сохраняется в облаке",
     "Signed in: {0}. Progress is saved to the cloud"},
    {"ui.gpgs.signed_out", "Войдите, чтобы сохранять прогресс в облаке", "Sign in to save your progress to the cloud"},
    {"ui.gpgs.signing", "Выполняется вход…", "Signing in…"},
    {"ui.gpgs.sign_in", "Войти", "Sign in"},
    {"ui.gpgs.signed", "Вы вошли", "Signed in"},
    {"ui.gpgs.sign_in_ok", "Вход выполнен", "You are signed in"},
    {"ui.gpgs.sign_in_fail", "Не удалось войти. Попробуйте позже", "Could not sign in. Try again later"},
    {"ui.gpgs.achievements_hint", "Достижения в Google Play Играх", "Achievements in Google Play Games"},
    {"ui.gpgs.open", "Открыть", "Open"},

    {"ui.lb.you", "Ваш уровень {0}, всего опыта: {1}", "Your level {0}, total XP: {1}"},
    {"ui.lb.hint", "Место зависит от общего опыта. Опыт дают заработанные монеты, задания и награды.",
     "Ranking is by total XP. XP comes from earned coins, tasks and rewards."},

    {"ui.social.title", "Наши сообщества", "Our communities"},
    {"ui.social.tg", "Канал в Telegram", "Telegram channel"},
    {"ui.social.tg_short", "Telegram", "Telegram"},
    {"ui.social.vk_short", "ВКонтакте", "VK"},
    {"ui.social.vk", "Группа ВКонтакте", "VK community"},
    {"ui.social.reward", "Новости и обновления игры. За первый визит — {0}",
     "Game news and updates. First visit — {0}"},
    {"ui.social.thanks", "Спасибо, что вы с нами!", "Thanks for joining us!"},
    {"ui.social.open", "Открыть", "Open"},
    {"ui.social.open_reward", "Открыть +{0}", "Open +{0}"},
};

}  // namespace

// Contest terms such as the period, the minimum length of 15 seconds and the wait of 14 days are
// plain words in these rows, not placeholders. Changing one means editing both languages, and
// nothing here checks that they still agree. Some rows carry equal texts under different keys,
// such as "offer.social_go" and "ui.social.open_reward", which both read "Open +{0}"; they are
// independent entries, so a new wording for one leaves the other as it was.
std::span<const Row> Community() {
    // The array converts to a span that takes its length from the array type, so adding or
    // removing a row needs no count to be updated. "promo.tg_message" ends in a colon and a space
    // on purpose of its layout: its line breaks put the ID on the second line and leave the third
    // open for the link.
    return Rows;
}

}  // namespace Railway::Texts
