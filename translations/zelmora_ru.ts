<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>Translate this string to the string &apos;LTR&apos; in left-to-right languages or to &apos;RTL&apos; in right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>zelmora::ErrorNumber</name>
    <message>
        <source>Overflow</source>
        <comment>error 6: a number beyond the range of numbers the program handles</comment>
        <translation>Переполнение</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <comment>error 13: a text that is not a number</comment>
        <translation>Несоответствие типа</translation>
    </message>
    <message>
        <source>Internal error</source>
        <comment>error 51: something other than the reading went wrong, such as memory running out</comment>
        <translation>Внутренняя ошибка</translation>
    </message>
</context>
<context>
    <name>zelmora::ErrorReport</name>
    <message>
        <source>Error %1: %2</source>
        <comment>%1: the error number; %2: its description, such as Type mismatch</comment>
        <translation>Ошибка %1: %2</translation>
    </message>
</context>
<context>
    <name>zelmora::FailureExplanation</name>
    <message>
        <source>“%1”</source>
        <comment>quotation marks around a text the user typed or a decimal separator; use your language&apos;s own, such as „%1“ or «&#xa0;%1&#xa0;»</comment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Celsius</source>
        <comment>the temperature scale, as in the label of its text field</comment>
        <translation>по Цельсию</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <comment>the temperature scale, as in the label of its text field</comment>
        <translation>по Фаренгейту</translation>
    </message>
    <message>
        <source>%1 degrees %2 is beyond the range of numbers this program can convert to %3.</source>
        <comment>%1: the text typed, in quotes; %2 and %3: the scale names, Celsius or Fahrenheit</comment>
        <translation>%1 градусов %2 — за пределами диапазона чисел, которые эта программа может перевести в градусы %3.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, a number beyond the range this program can handle.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, in quotes</comment>
        <translation>Поле температуры %1 содержит %2 — число за пределами диапазона, с которым может работать эта программа.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Type a number to convert.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit</comment>
        <translation>Поле температуры %1 не заполнено. Введите число, которое нужно перевести.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number under your regional settings: they use %3 as the decimal separator and no digit grouping. Did you mean %4?</source>
        <comment>%1: the scale name of the text field; %2: the text typed; %3: the decimal separator; %4: the text with that separator in place; %2 to %4 in quotes</comment>
        <translation>Поле температуры %1 содержит %2 — согласно текущим региональным параметрам это не число: десятичный разделитель в них — %3, группировка разрядов не используется. Возможно, имелось в виду %4?</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number under your regional settings: they accept no digit grouping. Type %3 for the whole number, or %4 if %5 was meant as the decimal separator.</source>
        <comment>%1: the scale name of the text field; %2: the text typed; %3: the text without the separator, such as 1000; %4: the text with the decimal separator of the regional settings in its place, such as 1,000; %5: the separator typed; %2 to %5 in quotes</comment>
        <translation>Поле температуры %1 содержит %2 — согласно текущим региональным параметрам это не число: группировка разрядов в них не допускается. Введите %3, если имеется в виду целое число, или %4, если символ %5 должен был служить десятичным разделителем.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number under your regional settings: they accept no digit grouping, and their decimal separator is %3.</source>
        <comment>%1: the scale name of the text field; %2: the text typed; %3: the decimal separator; %2 and %3 in quotes</comment>
        <translation>Поле температуры %1 содержит %2 — согласно текущим региональным параметрам это не число: группировка разрядов в них не допускается, а десятичный разделитель — %3.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, in quotes</comment>
        <translation>Поле температуры %1 содержит %2 — это не число.</translation>
    </message>
</context>
<context>
    <name>zelmora::Form1</name>
    <message>
        <source>Celsius</source>
        <extracomment>the name a screen reader says for the Celsius text field, and its tooltip</extracomment>
        <translation>Температура по Цельсию</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>the name a screen reader says for the Fahrenheit text field, and its tooltip</extracomment>
        <translation>Температура по Фаренгейту</translation>
    </message>
    <message>
        <source>Convert Celsius to Fahrenheit</source>
        <extracomment>the name a screen reader says for the &gt; button, and its tooltip</extracomment>
        <translation>Перевести градусы Цельсия в градусы Фаренгейта</translation>
    </message>
    <message>
        <source>Convert Fahrenheit to Celsius</source>
        <extracomment>the name a screen reader says for the &lt; button, and its tooltip</extracomment>
        <translation>Перевести градусы Фаренгейта в градусы Цельсия</translation>
    </message>
</context>
</TS>
