<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
<context>
    <name>AdviserWindow</name>
    <message>
        <source>ru_RU</source>
        <extracomment>QLocale name of the adviser window&apos;s numbers</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>Подбор сердечника</source>
        <translation>Core selection</translation>
    </message>
    <message>
        <source>&amp;Частота:</source>
        <translation>&amp;Frequency:</translation>
    </message>
    <message>
        <source>&amp;Температура среды:</source>
        <translation>&amp;Ambient temperature:</translation>
    </message>
    <message>
        <source>Наибольший &amp;перегрев:</source>
        <translation>Max. temperature &amp;rise:</translation>
    </message>
    <message>
        <source>&amp;Запас по индукции не менее:</source>
        <translation>Min. flux mar&amp;gin:</translation>
    </message>
    <message>
        <source>&amp;Виды сердечников:</source>
        <translation>Core s&amp;hapes:</translation>
    </message>
    <message>
        <source>&amp;Материалы:</source>
        <translation>&amp;Materials:</translation>
    </message>
    <message>
        <source> кГц</source>
        <translation> kHz</translation>
    </message>
    <message>
        <source> К</source>
        <translation> K</translation>
    </message>
    <message>
        <source>без ограничения</source>
        <translation>no limit</translation>
    </message>
    <message>
        <source> Тл</source>
        <translation> T</translation>
    </message>
    <message>
        <source>Материалы с данными о потерях; пробел отмечает</source>
        <translation>Materials with loss data; Space ticks one</translation>
    </message>
    <message>
        <source>П&amp;рервать</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;Фильтр:</source>
        <translation>F&amp;ilter:</translation>
    </message>
    <message>
        <source>часть названия сердечника или материала</source>
        <translation>part of a core or material name</translation>
    </message>
    <message>
        <source>Пр&amp;именить</source>
        <translation>Appl&amp;y</translation>
    </message>
    <message>
        <source>Сердечник, витки, индукция и проницаемость варианта — в главное окно, затем «Расчет»</source>
        <translation>The candidate&apos;s core, turns, flux swing and permeability into the main window, then Calculate</translation>
    </message>
    <message>
        <source>За&amp;крыть</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Отметьте хотя бы один материал и хотя бы один вид сердечника.</source>
        <translation>Tick at least one material and at least one core shape.</translation>
    </message>
    <message>
        <source>Подбор перебирает сердечники справочника с отмеченными материалами при электрической части проекта главного окна. Задайте частоту и нажмите «Подобрать».</source>
        <translation>The search tries the catalogue&apos;s cores with the ticked materials on the electrical part of the main window&apos;s design. Set the frequency and press Search.</translation>
    </message>
    <message>
        <source>Подбор…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Вариантов: %1, лучшие вверху. Выберите строку и нажмите Enter или «Применить».</source>
        <translation>Candidates: %1, best first. Choose a row and press Enter or Apply.</translation>
    </message>
    <message>
        <source>Ни один сердечник не подошёл. Проверьте, что «Расчет» главного окна проходит с этими данными, или смягчите ограничения.</source>
        <translation>No core fits. Check that Calculate in the main window runs with these inputs, or relax the limits.</translation>
    </message>
    <message>
        <source>Подо&amp;брать</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Только фр&amp;онт Парето</source>
        <translation>&amp;Pareto front only</translation>
    </message>
    <message>
        <source>Наибольшая темп&amp;ература сердечника:</source>
        <translation>Maximum core t&amp;emperature:</translation>
    </message>
    <message>
        <source>&amp;Данные о потерях:</source>
        <translation>Loss &amp;data:</translation>
    </message>
    <message>
        <source>наименьший сердечник</source>
        <translation>smallest core</translation>
    </message>
    <message>
        <source>наименьшие потери</source>
        <translation>least loss</translation>
    </message>
    <message>
        <source>излом фронта Парето</source>
        <translation>knee of the Pareto front</translation>
    </message>
    <message>
        <source>Подбор: %1 сердечник из %2…</source>
        <translation>Searching: %1 core of %2…</translation>
    </message>
    <message>
        <source>Подбор: %1 сердечника из %2…</source>
        <translation>Searching: %1 cores of %2…</translation>
    </message>
    <message>
        <source>Подбор: %1 сердечников из %2…</source>
        <translation>Searching: %1 cores of %2…</translation>
    </message>
    <message>
        <source>Подбор прерван: просмотрен %1 сердечник из %2.</source>
        <translation>Search stopped: %1 core of %2 searched.</translation>
    </message>
    <message>
        <source>Подбор прерван: просмотрено %1 сердечника из %2.</source>
        <translation>Search stopped: %1 cores of %2 searched.</translation>
    </message>
    <message>
        <source>Подбор прерван: просмотрено %1 сердечников из %2.</source>
        <translation>Search stopped: %1 cores of %2 searched.</translation>
    </message>
    <message>
        <source>&amp;Наибольшие потери:</source>
        <translation>Max. total &amp;loss:</translation>
    </message>
    <message>
        <source>Пор&amp;ядок:</source>
        <translation>&amp;Order:</translation>
    </message>
    <message>
        <source> Вт</source>
        <translation> W</translation>
    </message>
    <message>
        <source>Наименьший сердечник: по объёму, на каждом — витки с наименьшими потерями; наименьшие потери: потери в пределах 3 % считаются равными, и тогда первым идёт меньший сердечник; излом фронта Парето: где шаг к меньшему объёму стоит столько же потерь, сколько даёт</source>
        <translation>Smallest core: by effective volume, each core at its turns of least loss; least loss: losses within 3 % count as equal, and the smaller core comes first; knee of the Pareto front: where a step to a smaller core costs as much loss as it saves in volume</translation>
    </message>
    <message>
        <source>Запас до 0,8 индукции насыщения при температуре сердечника; в однотактном прямоходе без зазора — за вычетом остаточной индукции, 0,1 Тл</source>
        <translation>Margin below 0.8 of the saturation flux density at the core temperature; in an ungapped single-ended forward, less the remanence, 0.1 T</translation>
    </message>
    <message>
        <source>Все</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ни одного</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Без варианта (сердечник с материалом): обмотки не помещаются в окно — %1, отчёт с предупреждениями, перегрев или насыщение — %2, вне данных о потерях — %3, сверх ограничений — %4.</source>
        <translation>No candidate (core with material): windings do not fit the window — %1, report warns, overheats or saturates — %2, outside the loss data — %3, over a limit — %4.</translation>
    </message>
</context>
<context>
    <name>AdviserWindowHost</name>
    <message>
        <source>Подбор сердечника…</source>
        <translation>Core selection…</translation>
    </message>
</context>
<context>
    <name>CandidateChart</name>
    <message>
        <source>Потери и объём вариантов</source>
        <translation>Loss and volume of the candidates</translation>
    </message>
    <message>
        <source>Варианты</source>
        <translation>Candidates</translation>
    </message>
    <message>
        <source>Фронт Парето</source>
        <translation>Pareto front</translation>
    </message>
    <message>
        <source>Выбранный</source>
        <translation>Chosen</translation>
    </message>
    <message>
        <source>Объём сердечника, см³</source>
        <translation>Core volume, cm³</translation>
    </message>
    <message>
        <source>Потери всего, Вт</source>
        <translation>Total loss, W</translation>
    </message>
</context>
<context>
    <name>CandidateModel</name>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Материал</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Витков</source>
        <translation>Turns</translation>
    </message>
    <message>
        <source>Итог</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Парето</source>
        <translation>Pareto</translation>
    </message>
    <message>
        <source>Сердечник из справочника</source>
        <translation>Core of the catalogue</translation>
    </message>
    <message>
        <source>Материал сердечника</source>
        <translation>Core material</translation>
    </message>
    <message>
        <source>Витков первичной обмотки</source>
        <translation>Primary turns</translation>
    </message>
    <message>
        <source>Размах индукции от пика до пика, Тл. Поле «Индукция dB» получает его же, в двухтактных режимах — его половину, амплитуду</source>
        <translation>Flux swing peak to peak, T. The flux field takes it as it is; in the double-ended modes half of it, the peak flux density</translation>
    </message>
    <message>
        <source>Частота преобразования, кГц</source>
        <translation>Switching frequency, kHz</translation>
    </message>
    <message>
        <source>Потери в сердечнике, Вт</source>
        <translation>Core loss, W</translation>
    </message>
    <message>
        <source>Потери в меди обеих обмоток, Вт</source>
        <translation>Copper loss of both windings, W</translation>
    </message>
    <message>
        <source>Потери всего, Вт</source>
        <translation>Total loss, W</translation>
    </message>
    <message>
        <source>Температура сердечника, °C</source>
        <translation>Core temperature, °C</translation>
    </message>
    <message>
        <source>Итог анализа потерь и нагрева</source>
        <translation>Verdict of the loss and temperature analysis</translation>
    </message>
    <message>
        <source>Эффективный объём сердечника, см³</source>
        <translation>Effective core volume, cm³</translation>
    </message>
    <message>
        <source>На фронте Парето: ни у одного другого варианта нет сразу меньшего объёма и меньших потерь</source>
        <translation>On the Pareto front: no other candidate has both less volume and less loss</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>ΔB п-п,
Тл</source>
        <translation>ΔB p-p,
T</translation>
    </message>
    <message>
        <source>Частота,
кГц</source>
        <translation>Frequency,
kHz</translation>
    </message>
    <message>
        <source>Потери
серд., Вт</source>
        <translation>Core
loss, W</translation>
    </message>
    <message>
        <source>Потери
меди, Вт</source>
        <translation>Copper
loss, W</translation>
    </message>
    <message>
        <source>Потери
всего, Вт</source>
        <translation>Total
loss, W</translation>
    </message>
    <message>
        <source>Темп.
серд., °C</source>
        <translation>Core
temp., °C</translation>
    </message>
    <message>
        <source>Объём,
см³</source>
        <translation>Volume,
cm³</translation>
    </message>
    <message>
        <source>Перегрев,
К</source>
        <translation>Rise,
K</translation>
    </message>
    <message>
        <source>Зазор,
мм</source>
        <translation>Gap,
mm</translation>
    </message>
    <message>
        <source>Жил
перв./втор.</source>
        <translation>Strands
pri./sec.</translation>
    </message>
    <message>
        <source>Перегрев сердечника над средой, К</source>
        <translation>Core temperature rise above the ambient, K</translation>
    </message>
    <message>
        <source>Зазор, мм: для обратноходового — наименьший, что требует отчёт, с округлением вверх до 0,01 мм, или введённый, если он больше</source>
        <translation>Air gap, mm: for a flyback, the minimum the report asks for rounded up to 0.01 mm, or the entered one where larger</translation>
    </message>
    <message>
        <source>Жил в первичной и во вторичной обмотке: проекта или предложенные анализом, где с ними потери меньше</source>
        <translation>Strands of the primary and the secondary: the design&apos;s, or those the analysis suggests where they lose less</translation>
    </message>
</context>
<context>
    <name>CatalogueDialog</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source> Примечание: </source>
        <translation> Note: </translation>
    </message>
</context>
<context>
    <name>CatalogueMenu</name>
    <message>
        <source>Справочник</source>
        <translation>Catalogue</translation>
    </message>
    <message>
        <source>Справочник не читается: %1</source>
        <translation>The catalogue cannot be read: %1</translation>
    </message>
    <message>
        <source>Источники данных</source>
        <translation>Data sources</translation>
    </message>
    <message>
        <source>&lt;p&gt;Справочник сердечников, материалов и проводов составлен из открытых источников; перенесены только числа.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;OpenMagnetics MAS — размеры сердечников и провода: Apache License 2.0, © 2023–2026 OpenMagnetics contributors.&lt;/li&gt;&lt;li&gt;OpenMagnetics MAS — материалы: BSD 4-Clause, © 2023 OpenMagnetics. This product includes software developed by OpenMagnetics.&lt;/li&gt;&lt;li&gt;Princeton University MagNet — μi, частоты, коэффициенты потерь: MIT, © 2021 Minjie Chen.&lt;/li&gt;&lt;li&gt;Данные изготовителей: Ferroxcube E42/21/15, EPCOS R 16 и R 17; ГОСТ Р МЭК 60317-0-1—2022.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Исправления источников и тексты лицензий — в «Подробнее» и в папке документации программы (share/doc/vusko2/catalogue).&lt;/p&gt;</source>
        <translation>&lt;p&gt;The catalogue of cores, materials and wires is compiled from open sources; only the numbers were taken over.&lt;/p&gt;&lt;ul&gt;&lt;li&gt;OpenMagnetics MAS — core dimensions and wires: Apache License 2.0, © 2023–2026 OpenMagnetics contributors.&lt;/li&gt;&lt;li&gt;OpenMagnetics MAS — materials: BSD 4-Clause, © 2023 OpenMagnetics. This product includes software developed by OpenMagnetics.&lt;/li&gt;&lt;li&gt;Princeton University MagNet — μi, frequencies, loss coefficients: MIT, © 2021 Minjie Chen.&lt;/li&gt;&lt;li&gt;Manufacturers’ data: Ferroxcube E42/21/15, EPCOS R 16 and R 17; GOST R IEC 60317-0-1—2022.&lt;/li&gt;&lt;/ul&gt;&lt;p&gt;Corrections to the sources and the licence texts are under “Show Details” and in the program’s documentation folder (share/doc/vusko2/catalogue).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Сердечник…</source>
        <translation>Core…</translation>
    </message>
    <message>
        <source>Материал…</source>
        <translation>Material…</translation>
    </message>
    <message>
        <source>Провод…</source>
        <translation>Wire…</translation>
    </message>
    <message>
        <source>Источники данных…</source>
        <translation>Data sources…</translation>
    </message>
    <message>
        <source>Сердечник из справочника…</source>
        <translation>Core from the catalogue…</translation>
    </message>
    <message>
        <source>Материал из справочника…</source>
        <translation>Material from the catalogue…</translation>
    </message>
</context>
<context>
    <name>CoreDialog</name>
    <message>
        <source>Кольцо</source>
        <translation>Ring</translation>
    </message>
    <message>
        <source>Ш образный</source>
        <translation>E core</translation>
    </message>
    <message>
        <source>П образный</source>
        <translation>U core</translation>
    </message>
    <message>
        <source>Ae, le, Ve рассчитаны по размерам (IEC 60205).</source>
        <translation>Ae, le, Ve calculated from the dimensions (IEC 60205).</translation>
    </message>
    <message>
        <source>Ae, le, Ve рассчитаны по размеру, данному в источнике только как предел: Ae — верхняя оценка.</source>
        <translation>Ae, le, Ve calculated from a dimension the source gives only as a limit: Ae is an upper estimate.</translation>
    </message>
    <message>
        <source>Ae, le, Ve — опубликованные изготовителем (%1).</source>
        <translation>Ae, le, Ve as published by the manufacturer (%1).</translation>
    </message>
    <message>
        <source>Действующие параметры Ae, le, Ve в источнике не приведены.</source>
        <translation>The source gives no effective parameters Ae, le, Ve.</translation>
    </message>
    <message>
        <source>Круглый средний керн: L1 — его диаметр, L2 = π·L1/4 — толщина, при которой сечение L1×L2 равно площади керна.</source>
        <translation>Round centre leg: L1 is its diameter, L2 = π·L1/4 the thickness at which the section L1×L2 equals the leg area.</translation>
    </message>
    <message>
        <source>%1 (%2): %3 мм</source>
        <translation>%1 (%2): %3 mm</translation>
    </message>
    <message>
        <source>Ae %1 мм², le %2 мм, Ve %3 мм³. %4</source>
        <translation>Ae %1 mm², le %2 mm, Ve %3 mm³. %4</translation>
    </message>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Часть имени: 40/24, E 55, ETD 34 или кольцо К28×16×9</source>
        <translation>Part of the name: 40/24, E 55, ETD 34 or ring K28×16×9</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Shape</translation>
    </message>
    <message>
        <source>D1 / H1, мм</source>
        <translation>D1 / H1, mm</translation>
    </message>
    <message>
        <source>D2 / H2, мм</source>
        <translation>D2 / H2, mm</translation>
    </message>
    <message>
        <source>H / L1, мм</source>
        <translation>H / L1, mm</translation>
    </message>
    <message>
        <source>L2, мм</source>
        <translation>L2, mm</translation>
    </message>
    <message>
        <source>Ae, мм²</source>
        <translation>Ae, mm²</translation>
    </message>
    <message>
        <source>le, мм</source>
        <translation>le, mm</translation>
    </message>
    <message>
        <source>Ve, мм³</source>
        <translation>Ve, mm³</translation>
    </message>
    <message>
        <source>Другие обозначения</source>
        <translation>Other designations</translation>
    </message>
    <message>
        <source>Кольцо по обозначению. %1. %2</source>
        <translation>Ring from its designation. %1. %2</translation>
    </message>
    <message>
        <source>Нет сердечника с таким именем.</source>
        <translation>No core with this name.</translation>
    </message>
</context>
<context>
    <name>FileMenu</name>
    <message>
        <source>Проекты (*.pelnora);;Все файлы (*)</source>
        <translation>Projects (*.pelnora);;All files (*)</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Открыть проект…</source>
        <translation>Open project…</translation>
    </message>
    <message>
        <source>Сохранить проект как…</source>
        <translation>Save project as…</translation>
    </message>
    <message>
        <source>Последние проекты</source>
        <translation>Recent projects</translation>
    </message>
    <message>
        <source>Открыть проект</source>
        <translation>Open project</translation>
    </message>
    <message>
        <source>Сохранить проект как</source>
        <translation>Save project as</translation>
    </message>
    <message>
        <source>Нет такого файла.</source>
        <translation>No such file.</translation>
    </message>
    <message>
        <source>Это папка, а не файл проекта.</source>
        <translation>This is a folder, not a project file.</translation>
    </message>
    <message>
        <source>Не удалось открыть проект «%1».
%2</source>
        <translation>Could not open the project “%1”.
%2</translation>
    </message>
    <message>
        <source>Не удалось сохранить проект «%1».
%2</source>
        <translation>Could not save the project “%1”.
%2</translation>
    </message>
    <message>
        <source>Список пуст</source>
        <translation>The list is empty</translation>
    </message>
    <message>
        <source>Очистить список</source>
        <translation>Clear the list</translation>
    </message>
</context>
<context>
    <name>LossChart</name>
    <message>
        <source>Сердечник</source>
        <translation>Core</translation>
    </message>
    <message>
        <source>Медь</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Введено</source>
        <translation>Entered</translation>
    </message>
    <message>
        <source>Минимум</source>
        <translation>Least loss</translation>
    </message>
    <message>
        <source>Потери, Вт</source>
        <translation>Loss, W</translation>
    </message>
    <message>
        <source>Наименьшие потери: нет</source>
        <translation>Least loss: none</translation>
    </message>
    <message>
        <source>Наименьшие потери: %1 вит., ΔB п-п %2 Тл, %3 Вт</source>
        <translation>Least loss: %1 turns, ΔB p-p %2 T, %3 W</translation>
    </message>
    <message>
        <source>Не помещаются</source>
        <translation>Windings do not fit</translation>
    </message>
    <message>
        <source>Витков первички (частота как введена)</source>
        <translation>Primary turns (frequency as entered)</translation>
    </message>
    <message>
        <source>Витков первички (размах индукции как введён)</source>
        <translation>Primary turns (flux swing as entered)</translation>
    </message>
</context>
<context>
    <name>LossWindow</name>
    <message>
        <source>расчёт прерван ошибкой</source>
        <translation>the calculation stopped with an error</translation>
    </message>
    <message>
        <source>вид магнитопровода или схема не из меню</source>
        <translation>core shape or topology not from the menu</translation>
    </message>
    <message>
        <source>отчёт расчёта неполон</source>
        <translation>the calculation’s report is incomplete</translation>
    </message>
    <message>
        <source>нулевые или отрицательные длительность, индукция, сечение, длина, витки или ток</source>
        <translation>zero or negative duration, flux density, area, length, turns or current</translation>
    </message>
    <message>
        <source>значение, какого у трансформатора не бывает</source>
        <translation>a figure no transformer can have</translation>
    </message>
    <message>
        <source>Нет анализа: </source>
        <translation>No analysis: </translation>
    </message>
    <message>
        <source>нет расчёта</source>
        <translation>no calculation</translation>
    </message>
    <message>
        <source>Потери и нагрев</source>
        <translation>Losses and heating</translation>
    </message>
    <message>
        <source>Нет расчёта: нажмите «Расчет» в главном окне.</source>
        <translation>No calculation: click “Calculate” in the main window.</translation>
    </message>
    <message>
        <source>&amp;Материал:</source>
        <translation>&amp;Material:</translation>
    </message>
    <message>
        <source>&amp;Сердечник:</source>
        <translation>&amp;Core:</translation>
    </message>
    <message>
        <source>&amp;Температура среды:</source>
        <translation>&amp;Ambient temperature:</translation>
    </message>
    <message>
        <source>Величина</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Значение</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Ед.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>по размерам расчёта</source>
        <translation>from the calculation’s dimensions</translation>
    </message>
    <message>
        <source>Итог: %1. Потери %2 Вт, перегрев %3 К.</source>
        <translation>Verdict: %1. Total loss %2 W, temperature rise %3 K.</translation>
    </message>
    <message>
        <source>ru_RU</source>
        <extracomment>QLocale name of the loss window&apos;s numbers</extracomment>
        <translation>C</translation>
    </message>
    <message>
        <source>расчёт закончился сообщением «%1»</source>
        <translation>the calculation ended with the message “%1”</translation>
    </message>
    <message>
        <source>Температура с&amp;ердечника:</source>
        <translation>Core t&amp;emperature:</translation>
    </message>
    <message>
        <source>по оценке нагрева</source>
        <translation>estimated from the losses</translation>
    </message>
    <message>
        <source>График: держать размах &amp;индукции, а не частоту</source>
        <translation>Chart: hold the flux &amp;swing, not the frequency</translation>
    </message>
    <message>
        <source>&amp;Данные о потерях:</source>
        <translation>Loss &amp;data:</translation>
    </message>
    <message>
        <source>Наибо&amp;льшая температура сердечника:</source>
        <translation>Ma&amp;ximum core temperature:</translation>
    </message>
    <message>
        <source>Размах индукции от пика до пика. Поле «Индукция dB» главного окна — он же в однотактном прямоходовом и обратноходовом, его половина (амплитуда) в двухтактных.</source>
        <translation>Flux density swing ΔB, peak to peak. The main window&apos;s flux field holds it in the single-ended forward and the flyback; in the double-ended modes it holds half of it, the peak flux density Bpk.</translation>
    </message>
</context>
<context>
    <name>LossWindowHost</name>
    <message>
        <source>Потери и нагрев</source>
        <translation>Losses and heating</translation>
    </message>
</context>
<context>
    <name>MaterialDialog</name>
    <message>
        <source>феррит </source>
        <translation>ferrite </translation>
    </message>
    <message>
        <source>порошок </source>
        <translation>powder </translation>
    </message>
    <message>
        <source>Материал сердечника</source>
        <translation>Core material</translation>
    </message>
    <message>
        <source>Часть имени материала или изготовителя: N87, 3C9, MPP</source>
        <translation>Part of the material or manufacturer name: N87, 3C9, MPP</translation>
    </message>
    <message>
        <source>Правило: половина Bsat при 100 °C, вниз до 0,01 Тл — запас на нагрев сердечника, остаточную индукцию и потери.</source>
        <translation>Rule: half of Bsat at 100 °C, rounded down to 0.01 T — a margin for core heating, remanence and losses.</translation>
    </message>
    <message>
        <source>Материал</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Изготовитель</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Bsat 25 °C, мТл</source>
        <translation>Bsat 25 °C, mT</translation>
    </message>
    <message>
        <source>Bsat 100 °C, мТл</source>
        <translation>Bsat 100 °C, mT</translation>
    </message>
    <message>
        <source>Кюри, °C</source>
        <translation>Curie point, °C</translation>
    </message>
    <message>
        <source>Частоты, кГц</source>
        <translation>Frequencies, kHz</translation>
    </message>
    <message>
        <source>Взять в поле «Индукция dB»: %1 Тл</source>
        <translation>Set the flux density field to %1 T</translation>
    </message>
    <message>
        <source>Взять в поле «Индукция dB»</source>
        <translation>Set the flux density field</translation>
    </message>
    <message>
        <source>Нет материала с таким именем.</source>
        <translation>No material with this name.</translation>
    </message>
    <message>
        <source>%1 (%2, %3): μi %4 в поле «Проницаемость». Bsat %5 мТл при 25 °C, %6 мТл при 100 °C.</source>
        <translation>%1 (%2, %3): μi %4 goes into the “Permeability” field. Bsat %5 mT at 25 °C, %6 mT at 100 °C.</translation>
    </message>
    <message>
        <source> Диапазон частот источник не приводит.</source>
        <translation> The source gives no frequency range.</translation>
    </message>
    <message>
        <source> Частоты %1 кГц.</source>
        <translation> Frequencies %1 kHz.</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source> … (пропущено знаков: %1) … </source>
        <translation> … (%1 characters left out) … </translation>
    </message>
</context>
<context>
    <name>ModuleFile</name>
    <message>
        <source>файл обрезан: в нём %1 байт, а должно быть не меньше %2</source>
        <translation>the file is truncated: it is %1 bytes long, and at least %2 bytes are needed</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>это не модуль программы</source>
        <translation>not a module of the program</translation>
    </message>
    <message>
        <source>модуль другой разрядности</source>
        <translation>a module built for another word size</translation>
    </message>
</context>
<context>
    <name>PluginLibrary</name>
    <message>
        <source>библиотека другой сборки («%1», а программа — «%2»)</source>
        <translation>a library from another build (“%1”; the program is “%2”)</translation>
    </message>
    <message>
        <source>другая версия модуля</source>
        <translation>another version of the module</translation>
    </message>
    <message>
        <source>нет в папках библиотек Qt</source>
        <translation>not in Qt’s library folders</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>сборка не указана</source>
        <translation>no build stated</translation>
    </message>
    <message>
        <source>Окно не загружено:</source>
        <translation>The window was not loaded:</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>Копировать отчет</source>
        <translation>Copy report</translation>
    </message>
    <message>
        <source>Сохранить отчет…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить отчет</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Не удалось сохранить отчет «%1».
%2</source>
        <translation>Could not save the report “%1”.
%2</translation>
    </message>
    <message>
        <source>Печать недоступна: модуль печати не загружен.</source>
        <translation>Printing is unavailable: the print module is not loaded.</translation>
    </message>
    <message>
        <source>Копировать выделенные строки</source>
        <translation>Copy selected lines</translation>
    </message>
    <message>
        <source>Копировать все строки</source>
        <translation>Copy all lines</translation>
    </message>
</context>
<context>
    <name>SettingsMessages</name>
    <message>
        <source>Файл «%1» не прочитан: в нём %2 байт, а в файле из шестнадцати строк полей не бывает больше %3.</source>
        <translation>The file “%1” was not read: it is %2 bytes long, while a settings file of sixteen lines is never longer than %3 bytes.</translation>
    </message>
    <message>
        <source>Файл предпочтений «%1» — это %2, а не обычный файл: предпочтения не запоминаются.</source>
        <translation>The preferences file “%1” is %2, not a regular file: preferences are not remembered.</translation>
    </message>
    <message>
        <source>Файл предпочтений «%1» недоступен: %2. Предпочтения не запоминаются.</source>
        <translation>The preferences file “%1” cannot be used: %2. Preferences are not remembered.</translation>
    </message>
    <message>
        <source>Файл предпочтений занят: блокировку «%1» не удалось взять. До конца работы предпочтения не запоминаются.</source>
        <translation>The preferences file is busy: its lock “%1” could not be taken. Preferences are not remembered until the program ends.</translation>
    </message>
    <message>
        <source>В папку предпочтений «%1» нельзя записать: до конца работы предпочтения не запоминаются.</source>
        <translation>The preferences folder “%1” cannot be written: preferences are not remembered until the program ends.</translation>
    </message>
    <message>
        <source>нет прав доступа</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>операция не разрешена</source>
        <translation>operation not permitted</translation>
    </message>
    <message>
        <source>файл или папка не найдены</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>часть пути не является папкой</source>
        <translation>part of the path is not a folder</translation>
    </message>
    <message>
        <source>это папка</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>на диске нет места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>превышена дисковая квота</source>
        <translation>disk quota exceeded</translation>
    </message>
    <message>
        <source>файл слишком велик</source>
        <translation>file too large</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>read-only file system</translation>
    </message>
    <message>
        <source>ошибка ввода-вывода</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>слишком много уровней символических ссылок</source>
        <translation>too many levels of symbolic links</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>file name too long</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>файл занят</source>
        <translation>file busy</translation>
    </message>
    <message>
        <source>нет такого устройства</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>недостаточно памяти</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>именованный канал</source>
        <translation>a named pipe</translation>
    </message>
    <message>
        <source>символьное устройство</source>
        <translation>a character device</translation>
    </message>
    <message>
        <source>блочное устройство</source>
        <translation>a block device</translation>
    </message>
    <message>
        <source>сокет</source>
        <translation>a socket</translation>
    </message>
    <message>
        <source>папка</source>
        <translation>a folder</translation>
    </message>
    <message>
        <source>файл особого типа</source>
        <translation>a special file</translation>
    </message>
    <message>
        <source>Файл настроек «%1» не сохранён: %2. Ничего не записано.</source>
        <translation>The settings file “%1” was not saved: %2. Nothing was written.</translation>
    </message>
    <message>
        <source>Файл настроек «%1» не прочитан: это %2, а не обычный файл.</source>
        <translation>The settings file “%1” was not read: it is %2, not a regular file.</translation>
    </message>
    <message>
        <source>Не удалось открыть файл настроек «%1»: %2.</source>
        <translation>Could not open the settings file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл настроек «%1», строка %2: %3.</source>
        <translation>Could not read the settings file “%1”, line %2: %3.</translation>
    </message>
    <message>
        <source>файл изменился во время чтения</source>
        <translation>the file changed while being read</translation>
    </message>
    <message>
        <source>Файл настроек «%1», строка %2: «%3» — не целое число.</source>
        <translation>The settings file “%1”, line %2: “%3” is not an integer.</translation>
    </message>
    <message>
        <source> Прежний файл не пропадёт: при выходе он будет сохранён как «%1».</source>
        <translation> The old file will not be lost: on exit it will be kept as “%1”.</translation>
    </message>
    <message>
        <source>Не удалось создать файл настроек «%1»: %2.</source>
        <translation>Could not create the settings file “%1”: %2.</translation>
    </message>
    <message>
        <source>Не удалось записать файл настроек «%1»: %2.</source>
        <translation>Could not write the settings file “%1”: %2.</translation>
    </message>
    <message>
        <source>это %1, а не обычный файл</source>
        <translation>it is %1, not a regular file</translation>
    </message>
    <message>
        <source>это ссылка на несуществующий файл «%1»</source>
        <translation>it is a link to the missing file “%1”</translation>
    </message>
    <message>
        <source>прежний файл не удалось сохранить как «%1»: %2</source>
        <translation>the old file could not be kept as “%1”: %2</translation>
    </message>
    <message>
        <source>Это %1, а не обычный файл.</source>
        <translation>It is %1, not a regular file.</translation>
    </message>
    <message>
        <source>Файл не открывается: %1.</source>
        <translation>The file cannot be opened: %1.</translation>
    </message>
    <message>
        <source>Строка %1 не прочитана: %2.</source>
        <translation>Line %1 could not be read: %2.</translation>
    </message>
    <message>
        <source>Это не файл проекта: в нём %1 КБ, а проект — шестнадцать коротких строк, не больше %2 КБ.</source>
        <translation>This is not a project file: it is %1 KB long, while a project is sixteen short lines, never over %2 KB.</translation>
    </message>
    <message>
        <source>Это не файл проекта: в строке %1 у проекта целое число, код вида сердечника или схемы, а здесь «%2».</source>
        <translation>This is not a project file: line %1 of a project holds a whole number, the code of the core shape or of the converter, and this file has “%2” there.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Напряжение первички</source>
        <translation>Primary voltage</translation>
    </message>
    <message>
        <source>Напряжение вторички</source>
        <translation>Secondary voltage</translation>
    </message>
    <message>
        <source>Витков первички</source>
        <translation>Primary turns</translation>
    </message>
    <message>
        <source>Число жил в перв. обмотке</source>
        <translation>Primary strands</translation>
    </message>
    <message>
        <source>Число жил во втор. обмотке </source>
        <translation>Secondary strands</translation>
    </message>
    <message>
        <source>Зазор</source>
        <translation>Air gap</translation>
    </message>
    <message>
        <source>Проницаемость</source>
        <translation>Permeability</translation>
    </message>
    <message>
        <source>Индукция dB</source>
        <translation>Flux swing ΔB, T</translation>
    </message>
    <message>
        <source>Напр. выброса</source>
        <translation>Spike voltage</translation>
    </message>
    <message>
        <source>Максим. ток А</source>
        <translation>Max. primary current, A</translation>
    </message>
    <message>
        <source>Все размеры в ММ</source>
        <translation>All dimensions in mm</translation>
    </message>
    <message>
        <source>Расчет обмоток от vusko</source>
        <translation>Winding calculator by vusko</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Ввод данных</source>
        <translation>Back to input</translation>
    </message>
    <message>
        <source>Расчет</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>Вид магнитопровода</source>
        <translation>Core shape</translation>
    </message>
    <message>
        <source>Прямоходовой</source>
        <translation>Double-ended (push-pull, bridge)</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>WireDialog</name>
    <message>
        <source>первичка, вторичка</source>
        <translation>primary, secondary</translation>
    </message>
    <message>
        <source>первичка</source>
        <translation>primary</translation>
    </message>
    <message>
        <source>вторичка</source>
        <translation>secondary</translation>
    </message>
    <message>
        <source>МЭК 60317</source>
        <translation>IEC 60317</translation>
    </message>
    <message>
        <source>%1 %2–%3 мм</source>
        <translation>%1 %2–%3 mm</translation>
    </message>
    <message>
        <source>Обмоточный провод</source>
        <translation>Winding wire</translation>
    </message>
    <message>
        <source>Диаметр или обозначение: 0,315, 0.5, AWG 24</source>
        <translation>Diameter or designation: 0.315, 0.5, AWG 24</translation>
    </message>
    <message>
        <source>Провод</source>
        <translation>Wire</translation>
    </message>
    <message>
        <source>Стандарт</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Медь, мм</source>
        <translation>Copper, mm</translation>
    </message>
    <message>
        <source>Изол. 1, мм</source>
        <translation>Gr. 1 OD, mm</translation>
    </message>
    <message>
        <source>Изол. 2, мм</source>
        <translation>Gr. 2 OD, mm</translation>
    </message>
    <message>
        <source>Изол. 3, мм</source>
        <translation>Gr. 3 OD, mm</translation>
    </message>
    <message>
        <source>Сечение, мм²</source>
        <translation>Area, mm²</translation>
    </message>
    <message>
        <source>R 20 °C, Ом/м</source>
        <translation>R 20 °C, Ω/m</translation>
    </message>
    <message>
        <source>Диапазон</source>
        <translation>Range</translation>
    </message>
    <message>
        <source>В последнем отчёте нет диапазонов диаметров провода.</source>
        <translation>The last report has no wire diameter ranges.</translation>
    </message>
    <message>
        <source>Диапазоны последнего отчёта (медь): %1; провода в них выделены.</source>
        <translation>Ranges of the last report (copper): %1; the wires within them are highlighted.</translation>
    </message>
    <message>
        <source> %1: медь %2 мм, сечение %3 мм², R 20 °C ≈ %4 Ом/м (по удельному сопротивлению чистой меди).</source>
        <translation> %1: copper %2 mm, copper area %3 mm², R 20 °C ≈ %4 Ω/m (from the resistivity of pure copper).</translation>
    </message>
</context>
<context>
    <name>LossChoices</name>
    <message>
        <source>измерения → кривые → аппроксимации</source>
        <translation>measured → maker&apos;s curves → fits</translation>
    </message>
    <message>
        <source>только измерения сердечника</source>
        <translation>measured core only</translation>
    </message>
    <message>
        <source>только кривые изготовителя</source>
        <translation>maker&apos;s curves only</translation>
    </message>
    <message>
        <source>только аппроксимации (Штейнмец, iGSE)</source>
        <translation>fits only (Steinmetz, iGSE)</translation>
    </message>
</context>
</TS>
