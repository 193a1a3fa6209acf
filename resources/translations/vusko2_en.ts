<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="ru_RU">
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
        <translation>Flux swing dB</translation>
    </message>
    <message>
        <source>Напр. выброса</source>
        <translation>Spike voltage</translation>
    </message>
    <message>
        <source>Максим. ток А</source>
        <translation>Max. current A</translation>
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
        <translation>Double-ended forward</translation>
    </message>
    <message>
        <source>Неизвестная ошибка</source>
        <translation>Unknown error</translation>
    </message>
</context>
</TS>
