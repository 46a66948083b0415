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
</TS>
