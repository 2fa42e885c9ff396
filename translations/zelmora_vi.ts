<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi">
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
        <translation>Tràn số</translation>
    </message>
    <message>
        <source>Type mismatch</source>
        <comment>error 13: a text that is not a number</comment>
        <translation>Sai kiểu dữ liệu</translation>
    </message>
    <message>
        <source>Internal error</source>
        <comment>error 51: something other than the reading went wrong, such as memory running out</comment>
        <translation>Lỗi nội bộ</translation>
    </message>
</context>
<context>
    <name>zelmora::ErrorReport</name>
    <message>
        <source>Error %1: %2</source>
        <comment>%1: the error number; %2: its description, such as Type mismatch</comment>
        <translation>Lỗi %1: %2</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the report&apos;s heading (&quot;Error 13: Type mismatch&quot;) as a screen reader says it: ended as a sentence, so that it is not run on into the sentence after it</comment>
        <translation>%1.</translation>
    </message>
</context>
<context>
    <name>zelmora::FailureExplanation</name>
    <message>
        <source>“%1”</source>
        <comment>quotation marks around a text the user typed or a decimal separator; use your language&apos;s own, such as „%1“ or «&#xa0;%1&#xa0;»</comment>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>the comma (,)</source>
        <comment>a decimal separator</comment>
        <translation>dấu phẩy (,)</translation>
    </message>
    <message>
        <source>the full stop (.)</source>
        <comment>a decimal separator; the period in American English</comment>
        <translation>dấu chấm (.)</translation>
    </message>
    <message>
        <source>the Arabic decimal separator (٫)</source>
        <comment>the decimal separator of Arabic and Persian numbers</comment>
        <translation>dấu thập phân Ả Rập (٫)</translation>
    </message>
    <message>
        <source>the character %1 (%2)</source>
        <comment>a decimal separator other than the comma and the full stop: %1 the character in quotes, %2 its Unicode code point, such as U+066B</comment>
        <translation>ký tự %1 (%2)</translation>
    </message>
    <message>
        <source>Celsius</source>
        <comment>the name of the Celsius text field, as in &quot;The %1 field is empty&quot;</comment>
        <translation>Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <comment>the name of the Fahrenheit text field, as in &quot;The %1 field is empty&quot;</comment>
        <translation>Fahrenheit</translation>
    </message>
    <message>
        <source>%1 °C</source>
        <comment>a temperature in degrees Celsius; %1: the number typed, such as 37E306</comment>
        <translation>%1&#xa0;°C</translation>
    </message>
    <message>
        <source>%1 °F</source>
        <comment>a temperature in degrees Fahrenheit; %1: the number typed, such as 37E306</comment>
        <translation>%1&#xa0;°F</translation>
    </message>
    <message>
        <source>Celsius</source>
        <comment>the scale a temperature is converted to, as in &quot;cannot be converted to %2&quot;</comment>
        <translation>độ Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <comment>the scale a temperature is converted to, as in &quot;cannot be converted to %2&quot;</comment>
        <translation>độ Fahrenheit</translation>
    </message>
    <message>
        <source>The program ran out of memory during the conversion. The other field keeps its text; close other programs and try again.</source>
        <translation>Chương trình đã hết bộ nhớ trong khi chuyển đổi. Trường còn lại vẫn giữ nguyên nội dung; hãy đóng bớt các chương trình khác rồi thử lại.</translation>
    </message>
    <message>
        <source>%1 cannot be converted to %2: the result would be beyond the range of numbers this program can handle.</source>
        <comment>%1: a temperature, such as 37E306 °C; %2: the scale it is converted to, Fahrenheit or Celsius</comment>
        <translation>Không thể chuyển đổi %1 sang %2: kết quả sẽ vượt quá phạm vi số mà chương trình này có thể xử lý.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, a number beyond the range this program can handle.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, in quotes</comment>
        <translation>Trường %1 đang chứa %2: số này vượt quá phạm vi mà chương trình này có thể xử lý.</translation>
    </message>
    <message>
        <source>The %1 field is empty. Type a number to convert.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit</comment>
        <translation>Trường %1 đang trống. Hãy nhập một số để chuyển đổi.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which this program cannot read as a number: your regional settings use %3 as the decimal separator. Did you mean %4?</source>
        <comment>%1: the scale name of the text field; %2: the text typed, in quotes; %3: the decimal separator, named, such as &quot;the comma (,)&quot;; %4: the text with that separator in place, in quotes</comment>
        <translation>Trường %1 đang chứa %2, nhưng chương trình này không thể hiểu nội dung đó là một số: cài đặt vùng của bạn dùng %3 làm dấu phân cách thập phân. Có phải bạn muốn nhập %4 không?</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which this program cannot read as a number: it accepts no digit grouping, and your regional settings use %3 as the decimal separator. Type %4 if %5 was meant to group digits, or %6 if it was meant as the decimal separator.</source>
        <comment>%1: the scale name of the text field; %2: the text typed, in quotes; %3: the decimal separator of the regional settings, named, such as &quot;the comma (,)&quot;; %4: the text without the separator typed, such as 1000, in quotes; %5: the separator typed, named, such as &quot;the full stop (.)&quot;; %6: the text with the decimal separator in its place, such as 1,000, in quotes</comment>
        <translation>Trường %1 đang chứa %2, nhưng chương trình này không thể hiểu nội dung đó là một số: chương trình không chấp nhận việc nhóm chữ số, và cài đặt vùng của bạn dùng %3 làm dấu phân cách thập phân. Hãy nhập %4 nếu bạn định dùng %5 để nhóm chữ số, hoặc %6 nếu bạn định dùng nó làm dấu phân cách thập phân.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which this program cannot read as a number: it accepts no digit grouping, and your regional settings use %3 as the decimal separator.</source>
        <comment>%1: the scale name of the text field; %2: the text typed, in quotes; %3: the decimal separator, named, such as &quot;the comma (,)&quot;</comment>
        <translation>Trường %1 đang chứa %2, nhưng chương trình này không thể hiểu nội dung đó là một số: chương trình không chấp nhận việc nhóm chữ số, và cài đặt vùng của bạn dùng %3 làm dấu phân cách thập phân.</translation>
    </message>
    <message>
        <source>The %1 field holds %2, which is not a number.</source>
        <comment>%1: the scale name of the text field, Celsius or Fahrenheit; %2: the text typed, in quotes</comment>
        <translation>Trường %1 đang chứa %2, nội dung này không phải là một số.</translation>
    </message>
</context>
<context>
    <name>zelmora::Form1</name>
    <message>
        <source>Closes Zelmora</source>
        <comment>what the Quit button does, said by a screen reader after the button&apos;s name and shown as its tooltip; Zelmora is the program&apos;s name</comment>
        <translation>Đóng chương trình Zelmora</translation>
    </message>
    <message>
        <source>Celsius: %1</source>
        <comment>said by a screen reader after a conversion; %1: the new text of the Celsius field</comment>
        <translation>Độ Celsius: %1</translation>
    </message>
    <message>
        <source>Fahrenheit: %1</source>
        <comment>said by a screen reader after a conversion; %1: the new text of the Fahrenheit field</comment>
        <translation>Độ Fahrenheit: %1</translation>
    </message>
    <message>
        <source>Celsius</source>
        <extracomment>the name a screen reader says for the Celsius text field, and its tooltip</extracomment>
        <translation>Độ Celsius</translation>
    </message>
    <message>
        <source>Fahrenheit</source>
        <extracomment>the name a screen reader says for the Fahrenheit text field, and its tooltip</extracomment>
        <translation>Độ Fahrenheit</translation>
    </message>
    <message>
        <source>Convert Celsius to Fahrenheit</source>
        <extracomment>the name a screen reader says for the &gt; button, and its tooltip</extracomment>
        <translation>Chuyển đổi độ Celsius sang độ Fahrenheit</translation>
    </message>
    <message>
        <source>Convert Fahrenheit to Celsius</source>
        <extracomment>the name a screen reader says for the &lt; button, and its tooltip</extracomment>
        <translation>Chuyển đổi độ Fahrenheit sang độ Celsius</translation>
    </message>
</context>
</TS>
