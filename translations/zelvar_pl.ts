<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="pl_PL">
<context>
    <name>zelvar::FormField</name>
    <message numerus="yes">
        <source>lat</source>
        <comment>after an age</comment>
        <extracomment>The unit after an age, in the form the number takes: one form per plural form of the language (Polish: 1 rok, 2–4 lata, 5 lat; 22 lata; 112 lat).</extracomment>
        <translation>
            <numerusform>rok</numerusform>
            <numerusform>lata</numerusform>
            <numerusform>lat</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zelvar::SpeechGuide</name>
    <message numerus="yes">
        <source>%n lat</source>
        <comment>an age said aloud</comment>
        <extracomment>Years said aloud with a decimal fraction: &quot;2,1 roku&quot;, &quot;2.1 years&quot;.</extracomment>
        <translation>
            <numerusform>%n rok</numerusform>
            <numerusform>%n lata</numerusform>
            <numerusform>%n lat</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n kilogramów</source>
        <comment>a whole weight said aloud</comment>
        <extracomment>A weight said aloud: %n kilograms, in the form the number takes.</extracomment>
        <translation>
            <numerusform>%n kilogram</numerusform>
            <numerusform>%n kilogramy</numerusform>
            <numerusform>%n kilogramów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n centymetrów</source>
        <comment>a whole height said aloud</comment>
        <translation>
            <numerusform>%n centymetr</numerusform>
            <numerusform>%n centymetry</numerusform>
            <numerusform>%n centymetrów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n procent</source>
        <comment>a body-fat reading said aloud</comment>
        <translation>
            <numerusform>%n procent</numerusform>
            <numerusform>%n procent</numerusform>
            <numerusform>%n procent</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odpowiedzi. Pierwsza: %1</source>
        <extracomment>How many answers a question has, and the first of them: &quot;4 answers. The first: …&quot;.</extracomment>
        <translation>
            <numerusform>%n odpowiedź. Pierwsza: %1</numerusform>
            <numerusform>%n odpowiedzi. Pierwsza: %1</numerusform>
            <numerusform>%n odpowiedzi. Pierwsza: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n sekund</source>
        <comment>seconds said aloud, after &apos;in&apos;</comment>
        <extracomment>Seconds said aloud, after &quot;in&quot; (&quot;za 10 sekund&quot;, &quot;in 10 seconds&quot;): the form &quot;za&quot; takes.</extracomment>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
</TS>
