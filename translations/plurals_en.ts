<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>TAnnouncer</name>
    <message numerus="yes">
        <source>%n minute(s) left.</source>
        <translation>
            <numerusform>%n minute left.</numerusform>
            <numerusform>%n minutes left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left.</source>
        <translation>
            <numerusform>%n second left.</numerusform>
            <numerusform>%n seconds left.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Lost: %n solution(s).</source>
        <translation>
            <numerusform>Lost: %n solution.</numerusform>
            <numerusform>Lost: %n solutions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>No solution: wrong, %n solution(s).</source>
        <translation>
            <numerusform>No solution: wrong, %n solution.</numerusform>
            <numerusform>No solution: wrong, %n solutions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Given up: %n solution(s).</source>
        <translation>
            <numerusform>Given up: %n solution.</numerusform>
            <numerusform>Given up: %n solutions.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zx::table::TFormMain</name>
    <message numerus="yes">
        <source>%n solution(s) for these 4 cards!</source>
        <translation>
            <numerusform>%n solution for these 4 cards!</numerusform>
            <numerusform>%n solutions for these 4 cards!</numerusform>
        </translation>
    </message>
</context>
</TS>
