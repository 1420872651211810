/*
 * Supplies the help texts: longer pages about screens and situations, short tips that go with
 * them, control labels and the "How to play" section. A page is spread over related keys, with its
 * heading under "hint.name", its body directly under "hint" and its advice under "hint.tip", all
 * ending in the same word. Hint exposes the rows as a span and LocDefaults stores them, so the
 * parts of a page are joined only by that shared ending. Rich text tags, line breaks and numbered
 * placeholders are kept in the strings for whoever displays them.
 */
#include "game/localisation/texts/Texts.h"

namespace Railway::Texts {
namespace {

// Not every page has all three parts: "extractor" has no heading row, and "turnout", "drive" and
// "wear" have no tip. Bodies are built from joined literals, where "\n" ends a line and "\n\n"
// leaves an empty line between sections. A piece cut in the middle of a sentence must end in a
// space, or "the " and "research centre" would run together. The languages may be cut into
// different numbers of pieces, as in "hint.extra.coins"; only the comma between them counts.
// Colours are written out in each string, so a new shade means editing each row that uses it, in
// both languages.
constexpr Row Rows[] = {
    {"hint.ok", "Понятно", "Got it"},
    {"hint.name.base", "База компании", "Company base"},
    {"hint.base",
     "<b>Улучшения базы</b>\n"
     "Расширяйте стоянки, чтобы держать больше техники. Улучшайте мастерскую для ремонта, склад для грузов и "
     "научный центр для очков науки.\n\n"
     "<b>Персонал</b>\n"
     "Машинисты приносят монеты, учёные — очки науки. На вкладке персонала видно, что даёт каждый сотрудник.\n\n"
     "<b>Исследования</b>\n"
     "Выберите технологию, проверьте требования и потратьте очки науки, чтобы начать исследование.",
     "<b>Base upgrades</b>\n"
     "Expand parking to store more vehicles. Upgrade the workshop for repairs, the warehouse for cargo and the "
     "research centre for science points.\n\n"
     "<b>Staff</b>\n"
     "Drivers earn coins and scientists generate science points. The staff tab shows what each hire contributes.\n\n"
     "<b>Research</b>\n"
     "Choose a technology, check its requirements and spend science points to start research."},
    {"hint.tip.base", "Пока вас нет, доход копится до {0} ч. Сколько монет и науки вы получаете в час, видно на базе.",
     "Offline earnings accumulate for up to {0} h. Check your hourly coin and science income at the base."},
    {"hint.extractor",
     "Остановите вагоны в зоне погрузки. Счётчик показывает, сколько их в зоне.\n\n"
     "<b>Погрузка сырья</b>\n"
     "Проверьте запас и цену за тонну. Нажмите «Загрузить», чтобы купить груз. На своём предприятии он бесплатен. "
     "«Стоп» прерывает погрузку.\n\n"
     "<b>Куда везти</b>\n"
     "Откройте «Предприятия» и выберите сырьё в производственной цепочке. Перед отправлением проверьте цену и "
     "свободное место на заводе.",
     "Stop the wagons inside the loading zone. The counter shows how many are in range.\n\n"
     "<b>Collecting raw materials</b>\n"
     "Check the stock and price per tonne. Select Load to buy cargo. At your own site you collect it for free. "
     "Select Stop to interrupt loading.\n\n"
     "<b>Where to deliver</b>\n"
     "Open Businesses and select the material in the production chain. Check the plant’s price and remaining space "
     "before setting off."},
    {"hint.tip.extractor", "Если склад полон, заберите часть груза — добыча продолжится.",
     "If storage is full, collect some cargo to make room for more production."},
    {"hint.extra.incoming", "Привозите сюда", "Deliver to this site"},
    {"hint.extra.outgoing", "Забирайте отсюда", "Collect from this site"},
    {"hint.name.warehouse", "Склад компании", "Company warehouse"},
    {"hint.warehouse",
     "<b>Выгрузка</b>\n"
     "Остановите вагоны в зоне базы и выгрузите груз на склад. Он хранится там, пока вы не продадите его, не "
     "сдадите в заказ или не загрузите снова.\n\n"
     "<b>Погрузка</b>\n"
     "Загрузите товар со склада в подходящий вагон, чтобы отвезти его дальше.\n\n"
     "<b>Продажа</b>\n"
     "Следите за ценой на бирже. Если места мало, улучшите склад на базе. У каждого товара свой лимит хранения.",
     "<b>Unload</b>\n"
     "Stop your wagons in the base zone and move cargo into storage. It stays there until you sell it, use it for "
     "an order or load it again.\n\n"
     "<b>Load</b>\n"
     "Move goods from storage into a compatible wagon for another delivery.\n\n"
     "<b>Sell</b>\n"
     "Check the exchange price. If space is tight, upgrade the warehouse at your base. Each product has its own "
     "storage limit."},
    {"hint.tip.warehouse", "Перед продажей загляните в особые заказы. Товары для них должны лежать на складе базы.",
     "Check special orders before selling. The goods you need must be in the base warehouse."},
    {"hint.name.turnout", "Перевод стрелки", "Changing a switch"},
    {"hint.turnout",
     "Нажмите на схему рядом с мини-картой, на кнопку стрелки или клавишу T на ПК. Подсвеченная ветка показывает, "
     "куда пойдёт поезд.\n\n"
     "<color=#79df99>Зелёный путь</color> — выбранная ветка. <color=#ff8178>Красный</color> — не по маршруту. "
     "<color=#ffd75e>Жёлтый</color> — стрелка занята и заперта.\n\n"
     "За {0} м расстояние становится жёлтым. За {1} м появляется оранжевая рамка.",
     "Tap the diagram beside the mini-map, use the switch button or press T on PC. The highlighted branch shows "
     "where your train will go.\n\n"
     "<color=#79df99>Green track</color> marks the selected branch. <color=#ff8178>Red</color> means off route. "
     "<color=#ffd75e>Yellow</color> means the switch is occupied and locked.\n\n"
     "The distance turns yellow at {0} m. An orange border appears within {1} m."},
    {"hint.extra.tip", "Совет", "Tip"},
    {"hint.extra.chains", "Производственные цепочки", "Production chains"},
    {"hint.extra.coins",
     "<b>Монеты</b>\n"
     "Их приносят перевозки и продажи. Покупайте технику и предприятия, оплачивайте ремонт и улучшения.",
     "<b>Coins</b>\nEarn coins from transport and sales. Buy vehicles and sites, pay for repairs and upgrades."},
    {"hint.extra.gems",
     "<b>Кристаллы</b>\n"
     "Их дают за задания и ежедневный вход. Ускоряйте работы или меняйте кристаллы на монеты и науку.",
     "<b>Gems</b>\nEarn gems from tasks and daily rewards. Speed up jobs or exchange gems for coins and science."},
    {"hint.extra.science",
     "<b>Очки науки</b>\n"
     "Нужны для исследований. Чтобы получать больше, улучшайте научный центр и нанимайте учёных.",
     "<b>Science points</b>\n"
     "Spend these on research. Upgrade the research centre and hire scientists to earn more."},
    {"hint.extra.premium",
     "<b>Премиум-пропуск</b>\nДаёт дополнительную награду за каждый уровень, достигнутый в этом сезоне.",
     "<b>Premium pass</b>\nUnlocks an extra reward at each level reached this season."},
    {"hint.extra.double", "Если доступна кнопка ×2, нажмите её вместо обычной и посмотрите рекламу — награда удвоится.",
     "If the ×2 option is available, choose it instead of the standard claim and watch an ad to double your reward."},
    {"hint.extra.ads", "Когда доступна награда за рекламу, досмотрите ролик до конца и получите монеты.",
     "When an ad reward is available, watch the full video to earn coins."},
    {"hint.extra.packs", "Перед покупкой проверьте состав и цену набора.",
     "Check the contents and price of each pack before buying."},
    {"hint.extra.fine",
     "Если ехать быстрее ограничения больше чем на {0} км/ч дольше {1} с, можно получить штраф. Правила вождения "
     "меняются в настройках.",
     "Driving more than {0} km/h above the limit for over {1} s can incur a fine. You can change driving rules in "
     "Settings."},
    {"hint.extra.example", "Пример поворота направо", "Example of a right turn"},
    {"hint.extra.nofine", "Штрафы за превышение сейчас не действуют ({0}).",
     "Speeding fines are currently inactive ({0})."},
    {"hint.name.factories", "Предприятия и производство", "Businesses and production"},
    {"hint.factories",
     "<b>Зарабатывайте на грузах</b>\n"
     "1. Выберите сырьё и сравните цены по цепочке.\n"
     "2. Купите сырьё там, где его добывают.\n"
     "3. Отвезите его на завод и выгрузите.\n"
     "4. Когда продукция готова, заберите её подходящим вагоном. Отвезите на склад базы и продайте на бирже.\n\n"
     "<b>Ваши предприятия</b>\n"
     "Забирайте продукцию бесплатно, улучшайте склад и скорость производства. Свои заводы за сырьё не платят.",
     "<b>Earn money hauling cargo</b>\n"
     "1. Select a material and compare prices along the chain.\n"
     "2. Buy the material at its source.\n"
     "3. Deliver it to the processing plant and unload it.\n"
     "4. Once products are ready, collect them in a suitable wagon. Take them to your base warehouse to sell on the "
     "exchange.\n\n"
     "<b>Sites you own</b>\n"
     "Collect products for free and upgrade storage and production speed. Your own plants do not pay you for "
     "incoming materials."},
    {"hint.tip.factories",
     "Нажмите на предприятие на схеме, чтобы увидеть его запасы. Кнопка «Эта цепочка» оставит в списке только её "
     "предприятия.",
     "Tap a site in the diagram to see its stock. Select This chain to list only the sites in that chain."},
    {"hint.name.tasks", "Задания и рейсы", "Tasks and runs"},
    {"hint.tasks",
     "<b>Миссии</b>\n"
     "Проходите миссии по порядку, чтобы освоить игру. Выполнив условия, заберите награду.\n\n"
     "<b>Ежедневные задания</b>\n"
     "Меняются каждый день. Счётчик рядом с целью показывает прогресс.\n\n"
     "<b>Особые заказы</b>\n"
     "Привезите нужные товары на склад базы и вернитесь сюда, чтобы сдать заказ.\n\n"
     "<b>Рейсы по расписанию</b>\n"
     "Примите рейс, посадите пассажиров на первой станции и развезите их по маршруту. За опоздание платят меньше. "
     "Лимит в день — {0}.",
     "<b>Missions</b>\n"
     "Complete missions in order to learn the game. Claim your reward when you meet the requirements.\n\n"
     "<b>Daily tasks</b>\n"
     "These change every day. The counter next to each goal shows your progress.\n\n"
     "<b>Special orders</b>\n"
     "Deliver the required goods to the base warehouse. Return here to fulfil the order.\n\n"
     "<b>Scheduled runs</b>\n"
     "Accept a run, pick up passengers at the first station and drop them off along the route. Late arrivals reduce "
     "your pay. Daily limit — {0}."},
    {"hint.tip.tasks", "Нажмите «Следить», и в поездке цель будет видна вверху экрана.",
     "Select Track to keep your goal visible at the top of the screen while driving."},
    {"hint.name.achievements", "Достижения", "Achievements"},
    {"hint.achievements",
     "<b>Как получать награды</b>\n"
     "Возите пассажиров и грузы, набирайте километры и делайте снимки. У каждого достижения указаны цель, прогресс "
     "и награда.\n\n"
     "Достигнув цели, нажмите «Забрать». Секретные условия открываются, когда вы их выполните.\n\n"
     "<b>Фотозадания</b>\n"
     "Откройте список снимков, чтобы находить новые места и собирать альбомы.",
     "<b>How to earn rewards</b>\n"
     "Carry passengers and cargo, cover more distance and take photos. Each achievement lists its goal, progress "
     "and reward.\n\n"
     "Select Claim when you reach the goal. Secret conditions are revealed once you meet them.\n\n"
     "<b>Photo tasks</b>\n"
     "Open the shot list to discover locations and complete albums."},
    {"hint.tip.achievements", "Нажмите «Следить», чтобы видеть достижение в поездке.",
     "Select Track to follow an achievement while driving."},
    {"hint.name.exchange", "Товарная биржа", "Commodity exchange"},
    {"hint.exchange",
     "<b>Как продать груз</b>\n"
     "Выгрузите товар на склад базы. Найдите его на бирже и нажмите «Продать всё». Будет продан весь запас только "
     "этого товара.\n\n"
     "<b>Изменение цен</b>\n"
     "<color=#79df99>▲</color> Цена выросла.\n"
     "<color=#ff9185>▼</color> Цена упала.\n"
     "• Цена почти не изменилась.\n\n"
     "Стрелки сравнивают текущую цену с прошлой. Таймер показывает, когда цены обновятся.",
     "<b>How to sell cargo</b>\n"
     "Unload goods at your base warehouse. Find the product on the exchange and select Sell all. This sells your "
     "entire stock of that product only.\n\n"
     "<b>Price changes</b>\n"
     "<color=#79df99>▲</color> The price rose.\n"
     "<color=#ff9185>▼</color> The price fell.\n"
     "• The price barely changed.\n\n"
     "Arrows compare the current price with the previous one. The timer shows when prices will update again."},
    {"hint.tip.exchange", "Товар можно придержать на складе до обновления цен. Они могут как вырасти, так и упасть.",
     "You can keep goods in storage until the next update. Prices can go up or down."},
    {"hint.name.pass", "Пропуск машиниста", "Driver pass"},
    {"hint.pass",
     "<b>Как повышать уровень</b>\n"
     "Выполняйте задания, особые заказы и рейсы. В наградах указано, сколько очков пропуска они дают.\n\n"
     "<b>Как забрать награду</b>\n"
     "Наберите очки до следующего уровня и нажмите на доступную награду. Бесплатная линейка открыта всем.",
     "<b>How to level up</b>\n"
     "Complete tasks, special orders and runs. The rewards show how many pass points you can earn.\n\n"
     "<b>Claiming rewards</b>\n"
     "Earn enough points for the next level, then tap an available reward. Everyone can claim rewards on the free "
     "track."},
    {"hint.tip.pass", "Следите за таймером и заберите открытые награды до конца сезона.",
     "Check the season timer and claim unlocked rewards before the season ends."},
    {"hint.name.shop", "Магазин", "Shop"},
    {"hint.shop",
     "<b>Обмен кристаллов</b>\nВыберите набор монет или науки. Сравните количество, цену в кристаллах и бонусы.",
     "<b>Exchange gems</b>\nChoose a coin or science pack. Compare the amount of resources, gem cost and bonuses."},
    {"hint.tip.shop", "Оставьте немного кристаллов, чтобы ускорять исследования и улучшения.",
     "Keep some gems for speeding up research and upgrades."},
    {"hint.name.wagons", "Выбор вагонов", "Choosing wagons"},
    {"hint.wagons",
     "Выберите свой вагон или купите новый под нужный груз. Чтобы поставить его в состав, нажмите «Добавить» на "
     "карточке вагона. Число вагонов в составе зависит от локомотива.",
     "Choose a wagon you own or buy one that suits your cargo. Select Add on its card to put it in the train. The "
     "locomotive limits how many wagons you can take."},
    {"hint.tip.wagons",
     "Продумайте обратный путь. Цистерна привезёт нефть и заберёт бензин, а для пластика нужен крытый вагон.",
     "Plan the return trip. A tank car can deliver oil and collect petrol, but plastic needs a boxcar."},
    {"hint.name.station", "Погрузка и выгрузка", "Loading and unloading"},
    {"hint.station",
     "Остановите нужные вагоны в зоне предприятия. Счётчик показывает, сколько их в зоне.\n\n"
     "<b>Сырьё</b>\n"
     "Нажмите «Выгрузить», чтобы снабдить завод. Чужие заводы платят за поставки. На своём вы пополняете запас без "
     "оплаты.\n\n"
     "<b>Продукция</b>\n"
     "Нажмите «Загрузить», чтобы купить товар или бесплатно забрать его на своём предприятии. «Стоп» прерывает "
     "операцию.\n\n"
     "<b>Как читать таблицу</b>\n"
     "Запас — сколько есть и сколько помещается. Расход и выпуск указаны за минуту работы. Цены — за тонну.",
     "Stop the wagons you need inside the site zone. The counter shows how many are in range.\n\n"
     "<b>Materials</b>\n"
     "Select Unload to supply the plant. Other plants pay you for deliveries. At your own plant you replenish stock "
     "without payment.\n\n"
     "<b>Products</b>\n"
     "Select Load to buy goods or collect them for free at your own site. Stop interrupts the transfer.\n\n"
     "<b>Reading the table</b>\n"
     "Stock shows the amount available and the capacity. Consumption and production are rates per minute of "
     "operation. Prices are per tonne."},
    {"hint.tip.station",
     "Если линия встала, на красной панели написано, что привезти или забрать. Перед погрузкой проверьте тип вагона "
     "и свободное место.",
     "If a line stops, the red panel shows what to deliver or collect. To load cargo, check the wagon type and "
     "available space."},
    {"hint.name.settings", "Настройки игры", "Game settings"},
    {"hint.settings",
     "<b>Графика</b>\n"
     "Выберите качество картинки и дальность прорисовки. Производительность можно проверить в мастере графики.\n\n"
     "<b>Игровой мир</b>\n"
     "Настройте время суток, вероятность непогоды и число поездов на карте.\n\n"
     "<b>Управление и правила вождения</b>\n"
     "Проверьте настройки управления, линии маршрута и штрафов.",
     "<b>Graphics</b>\n"
     "Choose image quality and draw distance. Use the graphics wizard to check performance.\n\n"
     "<b>Game world</b>\n"
     "Adjust the time of day, the chance of bad weather and the number of trains on the map.\n\n"
     "<b>Controls and driving rules</b>\n"
     "Review the controls, track navigation and penalty settings."},
    {"hint.tip.settings", "Если игра тормозит, для начала уменьшите дальность прорисовки.",
     "If the game stutters, try lowering the draw distance first."},
    {"hint.name.graphics", "Мастер графики", "Graphics wizard"},
    {"hint.graphics",
     "<b>Проверка производительности</b>\n"
     "FPS — число кадров в секунду. Сравните разные настройки на одной и той же сцене.\n\n"
     "<b>Ориентиры</b>\n"
     "<color=#79df99>60 FPS и выше</color> — плавное движение.\n"
     "<color=#ffd75e>30–59 FPS</color> — обычно комфортно.\n"
     "<color=#ff9185>Ниже 30 FPS</color> — попробуйте снизить настройки.",
     "<b>Check performance</b>\n"
     "FPS is the number of frames displayed each second. Compare several settings in the same scene.\n\n"
     "<b>As a guide</b>\n"
     "<color=#79df99>60 FPS or more</color> — smooth motion.\n"
     "<color=#ffd75e>30–59 FPS</color> — usually comfortable.\n"
     "<color=#ff9185>Below 30 FPS</color> — try lower settings."},
    {"hint.tip.graphics",
     "Начните со среднего качества. Меняйте тени, дальность и разрешение по очереди. Когда всё устроит, нажмите "
     "«Готово».",
     "Start with medium quality. Change shadows, draw distance or resolution one at a time. Select Done when "
     "satisfied."},
    {"hint.name.leaderboard", "Рейтинг", "Leaderboard"},
    {"hint.leaderboard",
     "<b>Как устроен рейтинг</b>\n"
     "Место зависит от опыта, набранного за всё время. Чем больше опыта, тем выше результат.\n\n"
     "<b>Как подняться выше</b>\n"
     "Возите пассажиров и грузы. Выбирайте задания, заказы и рейсы, за которые дают опыт.",
     "<b>How rankings work</b>\n"
     "Players are ranked by total experience earned over time. The more experience you earn, the higher your "
     "score.\n\n"
     "<b>Climb the rankings</b>\n"
     "Transport passengers and cargo. Look for tasks, orders and runs that award experience."},
    {"hint.tip.leaderboard",
     "Если рейтинг не загружается, проверьте связь и войдите в игровой профиль своей платформы.",
     "If the leaderboard fails to load, check your connection and sign in to your platform’s gaming profile."},
    {"hint.name.video_promo", "Снимите видео", "Make a video"},
    {"hint.video_promo",
     "<b>Как участвовать</b>\n"
     "1. Проверьте сроки и список площадок.\n"
     "2. Снимите и опубликуйте видео об игре Dovrana.\n"
     "3. Сверьте число просмотров с условиями наград.\n"
     "4. Отправьте ссылку на видео и свой ID, как указано в правилах.",
     "<b>How to enter</b>\n"
     "1. Check the dates and eligible platforms.\n"
     "2. Record and publish a Dovrana video.\n"
     "3. Compare your view count with the reward requirements.\n"
     "4. Follow the event instructions to send your video link and player ID."},
    {"hint.tip.video_promo", "За каждое видео даётся одна награда — наибольшая из достигнутых по просмотрам.",
     "Each video earns one reward, the highest tier reached by its view count."},
    {"hint.name.daily", "Награда за вход", "Daily login reward"},
    {"hint.daily",
     "<b>Награда дня</b>\n"
     "Найдите золотую карточку и нажмите «Забрать». Полученные награды отмечены галочками.\n\n"
     "Когда вы заберёте награду, таймер покажет время до следующей.",
     "<b>Today’s reward</b>\n"
     "Find the gold card and select Claim. Check marks show rewards you have already collected.\n\n"
     "Once you claim your reward, the timer shows when the next one becomes available."},
    {"hint.tip.daily", "Дней в серии: {0}. Взгляните на последнюю карточку — вот что ждёт вас в конце.",
     "There are {0} days in the series. Check the final card to see what awaits you."},
    {"hint.name.pause_menu", "Меню паузы", "Pause menu"},
    {"hint.pause_menu",
     "<b>Спланируйте поездку</b>\n"
     "Выберите цель в «Заданиях», проверьте запасы в «Предприятиях», а на бирже узнайте цены или продайте товары со "
     "склада базы.\n\n"
     "<b>Что ещё</b>\n"
     "Посмотрите достижения, сделайте снимок в фоторежиме или измените настройки.",
     "<b>Plan your trip</b>\n"
     "Choose a goal in Tasks, check stock in Factories and use the exchange to check prices or sell goods from your "
     "base warehouse.\n\n"
     "<b>More options</b>\n"
     "Review achievements, take a picture in photo mode or adjust game settings."},
    {"hint.tip.pause_menu",
     "Нажмите «Продолжить», чтобы вернуться к поезду. В депо можно выбрать локомотив и собрать состав.",
     "Select Resume to return to your train. Go to the depot to choose a locomotive and assemble a train."},
    {"hint.name.photo_tasks", "Фотозадания", "Photo tasks"},
    {"hint.photo_tasks",
     "<b>Как сделать нужный снимок</b>\n"
     "1. Выберите задание и прочитайте условия.\n"
     "2. Если есть кнопка «Маршрут», отметьте ею место на карте.\n"
     "3. Доберитесь туда, откройте фоторежим и сделайте снимок.\n\n"
     "Если снимок подходит, награда начислится сама. Выполненные задания отмечены зелёным.",
     "<b>How to complete a shot</b>\n"
     "1. Find a task and read the requirements.\n"
     "2. If a Route button is available, use it to mark the destination on the map.\n"
     "3. Travel there, open photo mode and take the shot.\n\n"
     "If the shot qualifies, the reward is granted automatically. Completed tasks are marked in green."},
    {"hint.tip.photo_tasks",
     "Снимите все станции или все предприятия. За каждый собранный альбом даётся отдельная награда.",
     "Photograph every station or every industrial site. Each completed album earns a separate reward."},
    {"hint.name.drive", "Управление поездом", "Driving the train"},
    {"hint.drive",
     "Ползунок выше нуля — тяга, ниже нуля — тормоз. На <b>0</b> поезд идёт накатом.\n\n"
     "Режим <b>А</b> держит скорость. Следите за ограничениями справа от спидометра и тормозите заранее.",
     "Move the lever above zero for power or below zero to brake. At <b>0</b> the train coasts.\n\n"
     "Mode <b>A</b> holds speed. Watch the limits to the right of the speedometer and brake early."},
    {"hint.name.passengers", "Пассажирская станция", "Passenger station"},
    {"hint.passengers",
     "<b>Посадка и высадка</b>\n"
     "1. Возьмите пассажирский вагон или электропоезд.\n"
     "2. Остановитесь у платформы так, чтобы вагоны были в зоне станции.\n"
     "3. Откройте двери и дождитесь конца высадки и посадки.\n"
     "4. Закройте двери и отправляйтесь.\n\n"
     "<b>Куда ехать</b>\n"
     "В сводке состава указано, сколько пассажиров едет до каждой станции.",
     "<b>Boarding and drop-off</b>\n"
     "1. Use a passenger coach or an electric multiple unit.\n"
     "2. Stop at the platform with passenger coaches inside the station zone.\n"
     "3. Open the doors and wait for passengers to board and get off.\n"
     "4. Close the doors and depart.\n\n"
     "<b>Where to go</b>\n"
     "The train summary lists each destination and how many passengers are travelling there."},
    {"hint.tip.passengers",
     "Утром и вечером пассажиров больше. Планируйте остановки по тому, куда едут люди в вагонах.",
     "More passengers travel in the morning and evening. Plan stops around the destinations of the people on board."},
    {"hint.horn", "Гудок", "Horn"},
    {"hint.whistle", "Свисток", "Whistle"},
    {"hint.yield_horn", "Навстречу идёт поезд! Дайте гудок, и он уступит дорогу",
     "A train is coming towards you! Sound the horn and it will give way"},
    {"hint.yield_done", "Встречный поезд уступает дорогу", "The oncoming train is giving way"},
    {"hint.doors", "Двери", "Doors"},
    {"hint.lights", "Фары", "Headlights"},
    {"hint.photo", "Фоторежим", "Photo mode"},
    {"hint.title", "Управление", "Controls"},
    {"hint.accel", "Тяга", "Throttle"},
    {"hint.brake", "Тормоз", "Brake"},
    {"hint.reverse", "Реверс", "Reverse"},
    {"hint.switch", "Стрелка", "Switch"},
    {"hint.couple", "Сцепить / отцепить", "Couple / uncouple"},
    {"hint.camera", "Камера", "Camera"},
    {"hint.map", "Карта", "Map"},
    {"hint.pause", "Пауза", "Pause"},
    {"hint.touch", "Сенсорное управление", "Touch controls"},
    {"hint.hide", "Скрыть интерфейс", "Hide UI"},
    {"hint.shop_pc",
     "<b>Обмен кристаллов</b>\nВыберите набор монет или науки. Сравните количество, цену в кристаллах и бонусы.",
     "<b>Exchange gems</b>\nChoose a coin or science pack. Compare the amount of resources, gem cost and bonuses."},
    {"hint.name.signal", "Сигналы светофора", "Signal colours"},
    {"hint.signal",
     "<color=#79df99>● Зелёный</color> — путь свободен.\n"
     "<color=#ffd75e>● Жёлтый</color> — сбавьте скорость. Следующий может быть красным.\n"
     "<color=#ff7669>● Красный</color> — остановитесь перед светофором.",
     "<color=#79df99>● Green</color> — clear ahead.\n"
     "<color=#ffd75e>● Yellow</color> — slow down. The next signal may be red.\n"
     "<color=#ff7669>● Red</color> — stop before the signal."},
    {"hint.name.signal_red", "Впереди красный", "Red signal ahead"},
    {"hint.signal_red",
     "<color=#ff7669>Остановитесь перед светофором.</color> Проверьте, куда ведёт стрелка. Если путь занят, "
     "дождитесь жёлтого или зелёного.",
     "<color=#ff7669>Stop before the signal.</color> Check the switch direction. If the track is occupied, wait for "
     "yellow or green."},
    {"hint.name.back", "Задний ход", "Reversing"},
    {"hint.back",
     "1. Полностью остановите поезд.\n"
     "2. Нажмите «Реверс» или R на ПК.\n"
     "3. Дайте тягу и проверьте направление на спидометре.",
     "1. Bring the train to a complete stop.\n"
     "2. Select Reverse or press R on PC.\n"
     "3. Apply power and check the direction on the speedometer."},
    {"hint.name.speeding", "Превышение скорости", "Speed limit exceeded"},
    {"hint.speeding",
     "Сбавьте скорость. Знак справа от спидометра показывает текущее ограничение. Под ним — следующее и расстояние "
     "до него. Тормозите, не доезжая до знака.",
     "Slow down. The sign to the right of the speedometer shows the current limit. Below it are the next limit and "
     "the distance to it. Brake before reaching the sign."},
    {"hint.name.currency", "Ресурсы", "Resources"},
    {"hint.currency", "Чтобы снова открыть эту справку, нажмите на любой счётчик ресурсов вверху.",
     "Tap any resource counter at the top to reopen this guide."},
    {"hint.tip.currency", "Наймите на базе машинистов и учёных. Они приносят монеты и науку, даже пока вас нет.",
     "Hire drivers and scientists at your base. They earn coins and science even while you are away."},
    {"hint.name.wear", "Пора в ремонт", "Time for repairs"},
    {"hint.wear",
     "Состояние локомотива ниже {0}%. Он хуже разгоняется и тормозит. Начинайте тормозить раньше, а в депо нажмите "
     "«Ремонт».",
     "Locomotive condition is below {0}%. Acceleration and braking are weaker. Allow more stopping distance and "
     "select Repair back at the depot."},

    {"help.title", "Как играть", "How to play"},
    {"help.show", "Показать", "Show"},
    {"help.hide", "Скрыть", "Hide"},
    {"help.row", "<b>Как играть</b>\n<size=20>Управление, светофоры, реверс, станции, валюты</size>",
     "<b>How to play</b>\n<size=20>Controls, signals, reverse, stations, currencies</size>"},
    {"help.controls",
     "<b>Управление.</b> Ползунок слева: x1–x3 — тяга, А — держать скорость, 0 — выбег, т1–т3 — тормоз. На ПК: W/S "
     "— ползунок, Esc/P — пауза, M — карта, Tab — камера, пробел — гудок.",
     "<b>Controls.</b> The lever on the left: x1–x3 power, A — hold speed, 0 — coast, b1–b3 brake. On PC: W/S — "
     "lever, Esc/P — pause, M — map, Tab — camera, Space — horn."},
    {"help.limits",
     "<b>Скорость.</b> Справа от спидометра — текущее ограничение, под ним — следующее. Сильно превышать на "
     "стрелках и в кривых опасно.",
     "<b>Speed.</b> Right of the speedometer — the current limit, below it — the next one. Speeding hard through "
     "switches and curves is dangerous."},
    {"help.reverse",
     "<b>Реверс.</b> Остановка → кнопка ⇄ «Реверс» (R) → тяга. Пригодится в тупике, если проехали платформу или "
     "свернули не туда.",
     "<b>Reverse.</b> Stop → the ⇄ Reverse button (R) → power. At a dead end, after overshooting a platform or a "
     "wrong switch."},
    {"help.signals",
     "<b>Светофоры.</b> Зелёный — путь свободен; жёлтый — сбавьте скорость, следующий может быть красным; красный — "
     "стойте и ждите, за проезд штрафуют.",
     "<b>Signals.</b> Green — clear; yellow — slow down, the next may be red; red — stop and wait; passing a red is "
     "fined."},
    {"help.switches",
     "<b>Стрелки.</b> Перед стрелкой появляется кнопка «Стрелка» (на ПК — T): нажмите её, чтобы выбрать путь. Цель "
     "мигает на карте.",
     "<b>Switches.</b> When a switch is ahead, the Switch button appears (T on PC): tap it to pick the track. The "
     "target blinks on the map."},
    {"help.stations",
     "<b>Станции.</b> Остановитесь у платформы и откройте двери (Q): сначала высадка, потом посадка. Затем закройте "
     "двери и отправляйтесь. Грузы — в окне станции: «Загрузить» / «Выгрузить».",
     "<b>Stations.</b> Stop at the platform and open the doors (Q): people get off first, then board. Close the "
     "doors after boarding and go. Cargo — in the station window: Load / Unload."},
    {"help.currency",
     "<b>Валюты.</b> Монеты — за рейсы и грузы, нужны на вагоны, локомотивы и ремонт. Кристаллы — редкие: награды, "
     "ускорения, премиум. Наука — на исследования и улучшения.",
     "<b>Currencies.</b> Coins — from runs and cargo, for wagons, locomotives and repairs. Gems — rare: rewards, "
     "speed-ups, premium. Science — for research and upgrades."},
    {"help.progress",
     "<b>Развитие.</b> Новые разделы открываются с уровнями. Миссия сверху подскажет, что делать, — нужная кнопка "
     "мигает.",
     "<b>Progress.</b> New sections open as you level up. The mission at the top tells you what to do — the right "
     "button blinks."},
};

}  // namespace

// Control labels share the "hint" prefix with page bodies: "hint.map" is the label "Map" and
// "hint.pause" the label "Pause", which is why the pause page ends in "pause_menu". A new page
// ending in "map" would repeat an existing key and make the table build throw. Limits that arrive
// as values use placeholders: with 800 and 300, "hint.turnout" says that the distance turns yellow
// at 800 m and the orange border appears within 300 m. The frame rate bands are fixed text
// instead: 60 falls in the first band, 59 in the second and 29 in the third.
std::span<const Row> Hint() {
    // Pages quote button captions and keyboard keys as plain words, with no link to the rows or
    // bindings behind them. "hint.daily" tells the player to select Claim, the caption held by
    // "ui.btn.claim", and "help.switches" names the Switch button and the T key. When a caption or
    // key changes, the quoting texts must be changed by hand. The same goes for "hint.shop" and
    // "hint.shop_pc", which hold equal bodies in separate rows. Lever notches are translated too:
    // the brake steps read "т1–т3" in Russian and "b1–b3" in English, so each text must match the
    // labels shown in its language.
    return Rows;
}

}  // namespace Railway::Texts
