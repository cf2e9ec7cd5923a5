<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>Probe</name>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
</context>
</TS>
