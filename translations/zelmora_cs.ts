<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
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
        <translation>Přetečení</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <comment>error 13: a text that is not a number</comment>
        <translation>Neshoda typů</translation>
    </message>
    <message>
        <source>Internal error</source>
        <comment>error 51: something other than the reading went wrong, such as memory running out</comment>
        <translation>Vnitřní chyba</translation>
    </message>
</context>
<context>
    <name>zelmora::ErrorReport</name>
    <message>
        <source>Error %1: %2</source>
        <comment>%1: the error number; %2: its description, such as Type mismatch</comment>
        <translation>Chyba %1: %2</translation>
    </message>
</context>
<context>
    <name>zelmora::FailureExplanation</name>
    <message>
        <source>“%1”</source>
        <comment>quotation marks around a text the user typed or a decimal separator; use your language&apos;s own, such as „%1“ or «&#xa0;%1&#xa0;»</comment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Celsius</source>
        <comment>the temperature scale, as in the label of its text field</comment>
        <translation>Celsia</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <comment>the temperature scale, as in the label of its text field</comment>
        <translation>Fahrenheita</translation>
    </message>
    <message>
        <source>%1 degrees %2 is beyond the range of numbers this program can convert to %3.</source>
        <comment>%1: the text typed, in quotes; %2 and %3: the scale names, Celsius or Fahrenheit</comment>
        <translation>%1 stupňů %2 je mimo rozsah čísel, která tento program dokáže převést na stupně %3.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, a number beyond the range this program can handle.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, in quotes</comment>
        <translation>Pole pro stupně %1 obsahuje %2, tedy číslo mimo rozsah, se kterým tento program dokáže pracovat.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Type a number to convert.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit</comment>
        <translation>Pole pro stupně %1 je prázdné. Zadejte číslo, které chcete převést.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number under your regional settings: they use %3 as the decimal separator and no digit grouping. Did you mean %4?</source>
        <comment>%1: the scale name of the text field; %2: the text typed; %3: the decimal separator; %4: the text with that separator in place; %2 to %4 in quotes</comment>
        <translation>Pole pro stupně %1 obsahuje %2, což podle vašeho místního nastavení není číslo: oddělovačem desetinných míst je v něm %3 a číslice se neseskupují. Měli jste na mysli %4?</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number under your regional settings: they accept no digit grouping. Type %3 for the whole number, or %4 if %5 was meant as the decimal separator.</source>
        <comment>%1: the scale name of the text field; %2: the text typed; %3: the text without the separator, such as 1000; %4: the text with the decimal separator of the regional settings in its place, such as 1,000; %5: the separator typed; %2 to %5 in quotes</comment>
        <translation>Pole pro stupně %1 obsahuje %2, což podle vašeho místního nastavení není číslo: seskupování číslic v něm není povoleno. Zadejte %3, pokud jde o celé číslo, nebo %4, pokud měl být znak %5 oddělovačem desetinných míst.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number under your regional settings: they accept no digit grouping, and their decimal separator is %3.</source>
        <comment>%1: the scale name of the text field; %2: the text typed; %3: the decimal separator; %2 and %3 in quotes</comment>
        <translation>Pole pro stupně %1 obsahuje %2, což podle vašeho místního nastavení není číslo: seskupování číslic v něm není povoleno a oddělovačem desetinných míst je %3.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, in quotes</comment>
        <translation>Pole pro stupně %1 obsahuje %2, což není číslo.</translation>
    </message>
</context>
<context>
    <name>zelmora::Form1</name>
    <message>
        <source>Celsius</source>
        <extracomment>the name a screen reader says for the Celsius text field, and its tooltip</extracomment>
        <translation>Stupně Celsia</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>the name a screen reader says for the Fahrenheit text field, and its tooltip</extracomment>
        <translation>Stupně Fahrenheita</translation>
    </message>
    <message>
        <source>Convert Celsius to Fahrenheit</source>
        <extracomment>the name a screen reader says for the &gt; button, and its tooltip</extracomment>
        <translation>Převést stupně Celsia na stupně Fahrenheita</translation>
    </message>
    <message>
        <source>Convert Fahrenheit to Celsius</source>
        <extracomment>the name a screen reader says for the &lt; button, and its tooltip</extracomment>
        <translation>Převést stupně Fahrenheita na stupně Celsia</translation>
    </message>
</context>
</TS>
