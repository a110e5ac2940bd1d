<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>Error occurred in loading game.<byte value="xd"/>
Error message: %s</source>
        <comment>65040</comment>
        <translation>Beim Laden des Spiels ist ein Fehler aufgetreten.<byte value="xd"/>
Fehlermeldung: %s</translation>
    </message>
    <message>
        <source>Expression...</source>
        <comment>65057</comment>
        <translation>Der Ausdruck ...</translation>
    </message>
    <message>
        <source>Now, the expression we got is 6*(2-(1-3)), and the result is 24!</source>
        <comment>65058</comment>
        <translation>Der Ausdruck lautet jetzt 6*(2-(1-3)), und das Ergebnis ist 24!</translation>
    </message>
    <message>
        <source>Sometimes, there are more expressions for a hand of cards. For example: another expression for these 4 cards is (6+2)*3*1. 
Try to figure out this expression please...</source>
        <comment>65059</comment>
        <translation>Manchmal gibt es für ein Blatt mehrere Ausdrücke. Diese 4 Karten ergeben zum Beispiel auch (6+2)*3*1. 
Versuche, diesen Ausdruck zu bilden ...</translation>
    </message>
    <message>
        <source>When you figure out the expression, please click the &quot;Ok&quot; button.</source>
        <comment>65060</comment>
        <translation>Wenn du den Ausdruck gebildet hast, klicke auf „OK“.</translation>
    </message>
    <message>
        <source>Please note...</source>
        <comment>65061</comment>
        <translation>Zur Beachtung ...</translation>
    </message>
    <message>
        <source>Sometimes there is probably no solution for a hand of cards. If so, the correct action is to click &quot;No solution&quot; button.</source>
        <comment>65062</comment>
        <translation>Manchmal hat ein Blatt keine Lösung. Dann ist die richtige Antwort ein Klick auf „Keine Lösung“.</translation>
    </message>
    <message>
        <source>Let&apos;s go...</source>
        <comment>65063</comment>
        <translation>Los geht’s ...</translation>
    </message>
    <message>
        <source>Well, let&apos;s go to see how smart you are:)...
Good luck!</source>
        <comment>65064</comment>
        <translation>Na dann, zeig, was du kannst :) ...
Viel Glück!</translation>
    </message>
    <message>
        <source>English</source>
        <comment>65065</comment>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>+</source>
        <comment>65066</comment>
        <translation>+</translation>
    </message>
    <message>
        <source>-</source>
        <comment>65067</comment>
        <translation>-</translation>
    </message>
    <message>
        <source>*</source>
        <comment>65068</comment>
        <translation>*</translation>
    </message>
    <message>
        <source>/</source>
        <comment>65069</comment>
        <translation>/</translation>
    </message>
    <message>
        <source>File: %s not found!</source>
        <comment>65071</comment>
        <translation>Die Datei %s wurde nicht gefunden!</translation>
    </message>
    <message>
        <source>Mathematical sign...</source>
        <comment>65072</comment>
        <translation>Rechenzeichen ...</translation>
    </message>
    <message>
        <source>Between the cards, there are 3 SQUARE BOXES. These are places to assign MATHEMATICAL SIGN &quot;+, -, *, /&quot;...</source>
        <comment>65073</comment>
        <translation>Zwischen den Karten liegen 3 QUADRATISCHE FELDER. Dort setzt du die RECHENZEICHEN „+, -, *, /“ ...</translation>
    </message>
    <message>
        <source>To assign mathematical sign, click the SQUARE BOXES please...</source>
        <comment>65074</comment>
        <translation>Um ein Rechenzeichen zu setzen, klicke auf ein QUADRATISCHES FELD ...</translation>
    </message>
    <message>
        <source>With the first click, the PLUS SIGN &quot;+&quot; will be assigned. Click it again, the MINUS SIGN &quot;-&quot; will be assigned; then the MULTIPLICATION SIGN &quot;*&quot; and the DIVISION SIGN &quot;/&quot;...</source>
        <comment>65075</comment>
        <translation>Beim ersten Klick erscheint das PLUSZEICHEN „+“. Beim nächsten Klick das MINUSZEICHEN „-“, danach das MALZEICHEN „*“ und das GETEILTZEICHEN „/“ ...</translation>
    </message>
    <message>
        <source>Now please assign the 1st MATHEMATICAL SIGN with MULTIPLICATION SIGN &quot;*&quot;...</source>
        <comment>65076</comment>
        <translation>Setze jetzt als 1. RECHENZEICHEN das MALZEICHEN „*“ ...</translation>
    </message>
    <message>
        <source>Now please assign the 2nd and the 3rd with MINUS SIGN &quot;-&quot;...</source>
        <comment>65077</comment>
        <translation>Setze jetzt als 2. und 3. das MINUSZEICHEN „-“ ...</translation>
    </message>
    <message>
        <source>Parentheses...</source>
        <comment>65078</comment>
        <translation>Klammern ...</translation>
    </message>
    <message>
        <source>Around the cards, you will find 10 RECTANGLE BOXES. These are places to assign PARENTHESES &quot;( )&quot;.</source>
        <comment>65079</comment>
        <translation>Um die Karten herum findest du 10 RECHTECKIGE FELDER. Dort setzt du KLAMMERN „( )“.</translation>
    </message>
    <message>
        <source>The parentheses should be assigned in pairs. The link relationships of them are:
The 1st and the 8th...</source>
        <comment>65080</comment>
        <translation>Klammern werden immer paarweise gesetzt. Diese Felder gehören zusammen:
Das 1. und das 8. ...</translation>
    </message>
    <message>
        <source>The 2nd and the 5th...</source>
        <comment>65082</comment>
        <translation>Das 2. und das 5. ...</translation>
    </message>
    <message>
        <source>The 3rd and the 10th...</source>
        <comment>65083</comment>
        <translation>Das 3. und das 10. ...</translation>
    </message>
    <message>
        <source>The 4th and the 7th...</source>
        <comment>65084</comment>
        <translation>Das 4. und das 7. ...</translation>
    </message>
    <message>
        <source>The 6th and the 9th...</source>
        <comment>65085</comment>
        <translation>Das 6. und das 9. ...</translation>
    </message>
    <message>
        <source>To assign the parentheses, click any one of the RECTANGLE BOXES pair please. To remove them, just click any one of them again...</source>
        <comment>65086</comment>
        <translation>Um Klammern zu setzen, klicke auf eines der beiden RECHTECKIGEN FELDER eines Paares. Ein weiterer Klick auf eines davon entfernt sie wieder ...</translation>
    </message>
    <message>
        <source>Now, click 6th or 9th RECTANGLE BOXES to assign parentheses please...</source>
        <comment>65087</comment>
        <translation>Klicke jetzt auf das 6. oder das 9. RECHTECKIGE FELD, um Klammern zu setzen ...</translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <comment>65088</comment>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Enter Hi-Scores</source>
        <comment>65089</comment>
        <translation>Neuer Rekord</translation>
    </message>
    <message>
        <source>Count down</source>
        <comment>65090</comment>
        <translation>Countdown</translation>
    </message>
    <message>
        <source>Time out</source>
        <comment>65091</comment>
        <translation>Zeit abgelaufen</translation>
    </message>
    <message>
        <source>Welcome...</source>
        <comment>65092</comment>
        <translation>Willkommen ...</translation>
    </message>
    <message>
        <source>Hello! Welcome to the Zentorix world.
This tutorial will show you how to play the game...</source>
        <comment>65093</comment>
        <translation>Hallo! Willkommen in der Welt von Zentorix.
Diese Einführung zeigt dir, wie das Spiel funktioniert ...</translation>
    </message>
    <message>
        <source>Game rules...</source>
        <comment>65094</comment>
        <translation>Spielregeln ...</translation>
    </message>
    <message>
        <source>Every round of the game, 4 cards will be dealt. Your mission is to form an arithmetic expression by using the number of these 4 cards along with the MATHEMATICAL SIGN &quot;+, -, *, /&quot; and (or) the PARENTHESES &quot;( )&quot;...</source>
        <comment>65095</comment>
        <translation>In jeder Runde werden 4 Karten ausgeteilt. Deine Aufgabe: Bilde aus den Zahlen dieser 4 Karten mit den RECHENZEICHEN „+, -, *, /“ und gegebenenfalls KLAMMERN „( )“ einen Rechenausdruck ...</translation>
    </message>
    <message>
        <source>All the 4 cards must be used to form expression, and each of them can be used only ONCE! And the result of the expression MUST be equal to 24 exactly!</source>
        <comment>65096</comment>
        <translation>Alle 4 Karten müssen verwendet werden, und jede nur EINMAL! Und das Ergebnis MUSS genau 24 sein!</translation>
    </message>
    <message>
        <source>Cards...</source>
        <comment>65097</comment>
        <translation>Karten ...</translation>
    </message>
    <message>
        <source>Now, please click the Start button or press &lt;F4&gt; to deal cards...</source>
        <comment>65098</comment>
        <translation>Klicke jetzt auf „Start“ oder drücke &lt;F4&gt;, um die Karten auszuteilen ...</translation>
    </message>
    <message>
        <source>Each card counts its number: A stands for 1, J for 11, Q for 12 and K for 13, the other cards for the number they show. So the 4 cards dealt count 1, 2, 3 and 6...</source>
        <comment>65099</comment>
        <translation>Jede Karte zählt ihren Wert: A steht für 1, J für 11, Q für 12 und K für 13, alle anderen für ihre Zahl. Die 4 ausgeteilten Karten zählen also 1, 2, 3 und 6 ...</translation>
    </message>
    <message>
        <source>Cards sequence...</source>
        <comment>65100</comment>
        <translation>Reihenfolge der Karten ...</translation>
    </message>
    <message>
        <source>To change the cards sequence, first click the card you want to change from (the card will be displayed invert after click), then click the card you want to change to.</source>
        <comment>65101</comment>
        <translation>Um die Reihenfolge zu ändern, klicke zuerst auf eine Karte (sie wird danach invertiert angezeigt) und dann auf die Karte, mit der sie den Platz tauschen soll.</translation>
    </message>
    <message>
        <source>Now please change the DIAMOND 3 and SPADE 6...</source>
        <comment>65102</comment>
        <translation>Tausche jetzt die KARO 3 und die PIK 6 ...</translation>
    </message>
    <message>
        <source>Now please change the HEART A and SPADE 6...</source>
        <comment>65103</comment>
        <translation>Tausche jetzt das HERZ-ASS und die PIK 6 ...</translation>
    </message>
    <message>
        <source>Hill</source>
        <comment>65104</comment>
        <translation>Hügel</translation>
    </message>
    <message>
        <source>Lake</source>
        <comment>65105</comment>
        <translation>See</translation>
    </message>
    <message>
        <source>Mountains 01</source>
        <comment>65106</comment>
        <translation>Berge 01</translation>
    </message>
    <message>
        <source>Mountains 02</source>
        <comment>65107</comment>
        <translation>Berge 02</translation>
    </message>
    <message>
        <source>Sea</source>
        <comment>65108</comment>
        <translation>Meer</translation>
    </message>
    <message>
        <source>Space walker</source>
        <comment>65109</comment>
        <translation>Raumfahrer</translation>
    </message>
    <message>
        <source>Horse</source>
        <comment>65110</comment>
        <translation>Pferd</translation>
    </message>
    <message>
        <source>Eagle</source>
        <comment>65111</comment>
        <translation>Adler</translation>
    </message>
    <message>
        <source>Penguin</source>
        <comment>65112</comment>
        <translation>Pinguin</translation>
    </message>
    <message>
        <source>Tropical fish 01</source>
        <comment>65113</comment>
        <translation>Tropenfische 01</translation>
    </message>
    <message>
        <source>Tropical fish 02</source>
        <comment>65114</comment>
        <translation>Tropenfische 02</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>65115</comment>
        <translation>Mischen</translation>
    </message>
    <message>
        <source>Deal</source>
        <comment>65116</comment>
        <translation>Austeilen</translation>
    </message>
    <message>
        <source>Switch cards</source>
        <comment>65117</comment>
        <translation>Karten tauschen</translation>
    </message>
    <message>
        <source>Win</source>
        <comment>65118</comment>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Lose</source>
        <comment>65119</comment>
        <translation>Verloren</translation>
    </message>
    <message>
        <source>Klimt</source>
        <comment>65120</comment>
        <translation>Klimt</translation>
    </message>
    <message>
        <source>Snowman</source>
        <comment>65121</comment>
        <translation>Schneemann</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>65122</comment>
        <translation>Drache</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>65123</comment>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <comment>65124</comment>
        <translation>Teddybär</translation>
    </message>
    <message>
        <source>Frog</source>
        <comment>65125</comment>
        <translation>Frosch</translation>
    </message>
    <message>
        <source>Cars</source>
        <comment>65126</comment>
        <translation>Autos</translation>
    </message>
    <message>
        <source>Marigold</source>
        <comment>65127</comment>
        <translation>Ringelblume</translation>
    </message>
    <message>
        <source>Roses</source>
        <comment>65128</comment>
        <translation>Rosen</translation>
    </message>
    <message>
        <source>Plaiting 01</source>
        <comment>65129</comment>
        <translation>Flechtwerk 01</translation>
    </message>
    <message>
        <source>Plaiting 02</source>
        <comment>65130</comment>
        <translation>Flechtwerk 02</translation>
    </message>
    <message>
        <source>Stars</source>
        <comment>65131</comment>
        <translation>Sterne</translation>
    </message>
    <message>
        <source>Clouds 01</source>
        <comment>65132</comment>
        <translation>Wolken 01</translation>
    </message>
    <message>
        <source>Clouds 02</source>
        <comment>65133</comment>
        <translation>Wolken 02</translation>
    </message>
    <message>
        <source>Red moon desert</source>
        <comment>65134</comment>
        <translation>Roter Mond</translation>
    </message>
    <message>
        <source>Beach</source>
        <comment>65135</comment>
        <translation>Strand</translation>
    </message>
    <message>
        <source>Classic 1</source>
        <comment>65136</comment>
        <translation>Klassisch 1</translation>
    </message>
    <message>
        <source>Classic 2</source>
        <comment>65137</comment>
        <translation>Klassisch 2</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>65138</comment>
        <translation>Klassisch</translation>
    </message>
    <message>
        <source>Famous pictures</source>
        <comment>65139</comment>
        <translation>Berühmte Gemälde</translation>
    </message>
    <message>
        <source>Children</source>
        <comment>65140</comment>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>65141</comment>
        <translation>Blumen</translation>
    </message>
    <message>
        <source>Geometric</source>
        <comment>65142</comment>
        <translation>Geometrisch</translation>
    </message>
    <message>
        <source>Animal</source>
        <comment>65143</comment>
        <translation>Tiere</translation>
    </message>
    <message>
        <source>Classic blue</source>
        <comment>65144</comment>
        <translation>Klassisch blau</translation>
    </message>
    <message>
        <source>Classic red</source>
        <comment>65145</comment>
        <translation>Klassisch rot</translation>
    </message>
    <message>
        <source>Classic orange</source>
        <comment>65146</comment>
        <translation>Klassisch orange</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>65147</comment>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Mondrian</source>
        <comment>65148</comment>
        <translation>Mondrian</translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <comment>65149</comment>
        <translation>Kandinsky</translation>
    </message>
    <message>
        <source>Seurat</source>
        <comment>65150</comment>
        <translation>Seurat</translation>
    </message>
    <message>
        <source>Van Gogh</source>
        <comment>65151</comment>
        <translation>Van Gogh</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>65152</comment>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Nature</source>
        <comment>65153</comment>
        <translation>Natur</translation>
    </message>
    <message>
        <source>Wood</source>
        <comment>65154</comment>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>65156</comment>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>65157</comment>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Navy</source>
        <comment>65158</comment>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Olive</source>
        <comment>65159</comment>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>65160</comment>
        <translation>Petrol</translation>
    </message>
    <message>
        <source>Clouds</source>
        <comment>65161</comment>
        <translation>Wolken</translation>
    </message>
    <message>
        <source>Water</source>
        <comment>65162</comment>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>Meadow</source>
        <comment>65163</comment>
        <translation>Wiese</translation>
    </message>
    <message>
        <source>Dark brown</source>
        <comment>65164</comment>
        <translation>Dunkelbraun</translation>
    </message>
    <message>
        <source>Light brown</source>
        <comment>65165</comment>
        <translation>Hellbraun</translation>
    </message>
    <message>
        <source>Parquet</source>
        <comment>65166</comment>
        <translation>Parkett</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>65167</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>65168</comment>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>65169</comment>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Overall Game</source>
        <comment>65170</comment>
        <translation>Freies Spiel</translation>
    </message>
    <message>
        <source>15 Minutes Challenge</source>
        <comment>65171</comment>
        <translation>15-Minuten-Spiel</translation>
    </message>
    <message>
        <source>30 Minutes Challenge</source>
        <comment>65172</comment>
        <translation>30-Minuten-Spiel</translation>
    </message>
    <message>
        <source>60 Minutes Challenge</source>
        <comment>65173</comment>
        <translation>60-Minuten-Spiel</translation>
    </message>
    <message>
        <source>120 Minutes Challenge</source>
        <comment>65174</comment>
        <translation>120-Minuten-Spiel</translation>
    </message>
    <message>
        <source>Net Challenge</source>
        <comment>65175</comment>
        <translation>Netzwerkspiel</translation>
    </message>
    <message>
        <source>General</source>
        <comment>65179</comment>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <comment>65180</comment>
        <translation>Hintergründe</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>65181</comment>
        <translation>Kartenbilder</translation>
    </message>
    <message>
        <source>Decks</source>
        <comment>65182</comment>
        <translation>Kartenrücken</translation>
    </message>
    <message>
        <source>Sounds</source>
        <comment>65183</comment>
        <translation>Klänge</translation>
    </message>
    <message>
        <source>Players: %s .VS. %s</source>
        <comment>65184</comment>
        <translation>Spieler: %s gegen %s</translation>
    </message>
    <message>
        <source>Rounds: %d</source>
        <comment>65185</comment>
        <translation>Runden: %d</translation>
    </message>
    <message>
        <source>%s wins: %d</source>
        <comment>65186</comment>
        <translation>Siege von %s: %d</translation>
    </message>
    <message>
        <source>The winner is: %s</source>
        <comment>65187</comment>
        <translation>Sieger: %s</translation>
    </message>
    <message>
        <source>Deck: %s</source>
        <comment>65188</comment>
        <translation>Kartenspiel: %s</translation>
    </message>
    <message>
        <source>No winner</source>
        <comment>65189</comment>
        <translation>Kein Sieger</translation>
    </message>
    <message>
        <source>Every player use one deck</source>
        <comment>65190</comment>
        <translation>Jeder Spieler mit eigenem Kartenspiel</translation>
    </message>
    <message>
        <source>Both player use one deck</source>
        <comment>65191</comment>
        <translation>Beide Spieler mit einem gemeinsamen Kartenspiel</translation>
    </message>
    <message>
        <source>Time out: %d seconds</source>
        <comment>65192</comment>
        <translation>Zeitlimit: %d Sekunden</translation>
    </message>
    <message>
        <source>Time out: Not limited</source>
        <comment>65193</comment>
        <translation>Zeitlimit: keines</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>65194</comment>
        <translation>&amp;Übernehmen</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>65195</comment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>65196</comment>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>65197</comment>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Win</source>
        <comment>65198</comment>
        <translation>Gew.</translation>
    </message>
    <message>
        <source>Lose</source>
        <comment>65199</comment>
        <translation>Verl.</translation>
    </message>
    <message>
        <source>Copyright _ 2025 %s</source>
        <comment>65200</comment>
        <translation>Copyright _ 2025 %s</translation>
    </message>
    <message>
        <source>Some rights reserved: GNU GPL 3.0 or later.</source>
        <comment>65202</comment>
        <translation>Einige Rechte vorbehalten: GNU GPL 3.0 oder neuer.</translation>
    </message>
    <message>
        <source>Game type: %s</source>
        <comment>65205</comment>
        <translation>Spielart: %s</translation>
    </message>
    <message>
        <source>Player: %s</source>
        <comment>65206</comment>
        <translation>Spieler: %s</translation>
    </message>
    <message>
        <source>Time used: %.2d:%.2d:%.2d</source>
        <comment>65207</comment>
        <translation>Gespielte Zeit: %.2d:%.2d:%.2d</translation>
    </message>
    <message>
        <source>Puzzles played: %d</source>
        <comment>65208</comment>
        <translation>Gespielte Blätter: %d</translation>
    </message>
    <message>
        <source>Wins: %d</source>
        <comment>65209</comment>
        <translation>Gewonnen: %d</translation>
    </message>
    <message>
        <source>Win rate: %5.2f%%</source>
        <comment>65210</comment>
        <translation>Gewinnquote: %5.2f %%</translation>
    </message>
    <message>
        <source>Puzzles per minute: %.2f</source>
        <comment>65211</comment>
        <translation>Blätter pro Minute: %.2f</translation>
    </message>
    <message>
        <source>Score: %d</source>
        <comment>65212</comment>
        <translation>Punkte: %d</translation>
    </message>
    <message>
        <source>Total wins: %d</source>
        <comment>65214</comment>
        <translation>Siege insgesamt: %d</translation>
    </message>
    <message>
        <source>Average win rate: %5.2f%%</source>
        <comment>65215</comment>
        <translation>Gewinnquote insgesamt: %5.2f %%</translation>
    </message>
    <message>
        <source>Congratulation!</source>
        <comment>65216</comment>
        <translation>Glückwunsch!</translation>
    </message>
    <message>
        <source>Start a new %s</source>
        <comment>65217</comment>
        <translation>Neues Spiel: %s</translation>
    </message>
    <message>
        <source>%d puzzle(s)</source>
        <comment>65218</comment>
        <translation>%d Blatt/Blätter</translation>
    </message>
    <message>
        <source>Zentorix Game (*.vtx)|*.vtx</source>
        <comment>65219</comment>
        <translation>Zentorix-Spiel (*.vtx)|*.vtx</translation>
    </message>
    <message>
        <source>vtx</source>
        <comment>65220</comment>
        <translation>vtx</translation>
    </message>
    <message>
        <source>The active game is not saved, save it now?</source>
        <comment>65221</comment>
        <translation>Das laufende Spiel ist nicht gespeichert. Jetzt speichern?</translation>
    </message>
    <message>
        <source>Do you want to end the game?</source>
        <comment>65222</comment>
        <translation>Möchtest du das Spiel beenden?</translation>
    </message>
    <message>
        <source>Win/Lose:</source>
        <comment>65230</comment>
        <translation>Gewonnen/Verloren:</translation>
    </message>
    <message>
        <source>Version %d.%d</source>
        <comment>65231</comment>
        <translation>Version %d.%d</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <comment>65240</comment>
        <translation>Anonym</translation>
    </message>
    <message>
        <source>Zentorix - %s [%s]</source>
        <comment>65241</comment>
        <translation>Zentorix - %s [%s]</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>65244</comment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Player name</source>
        <comment>65245</comment>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <comment>65246</comment>
        <translation>Bitte gib deinen Namen ein:</translation>
    </message>
    <message>
        <source>You have got the high score for<byte value="xd"/>
%s!</source>
        <comment>65247</comment>
        <translation>Neuer Eintrag in der Bestenliste:<byte value="xd"/>
%s!</translation>
    </message>
    <message>
        <source>File: %s is not a game data file!</source>
        <comment>65041</comment>
        <translation>Die Datei %s ist keine Zentorix-Spieldatei!</translation>
    </message>
    <message>
        <source>Now click the 3rd or the 10th RECTANGLE BOX to set parentheses...</source>
        <comment>65056</comment>
        <translation>Klicke jetzt auf das 3. oder das 10. RECHTECKIGE FELD, um Klammern zu setzen ...</translation>
    </message>
    <message>
        <source>Total puzzles played: %d</source>
        <comment>65213</comment>
        <translation>Blätter insgesamt: %d</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>65229</comment>
        <translation>Zeit:</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>Time %1, won %2, lost %3, score %4</source>
        <translation>Zeit %1, gewonnen %2, verloren %3, Punkte %4</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Die Zeit ist um.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left.</source>
        <translation>
            <numerusform>Noch %n Minute.</numerusform>
            <numerusform>Noch %n Minuten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left.</source>
        <translation>
            <numerusform>Noch %n Sekunde.</numerusform>
            <numerusform>Noch %n Sekunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gewonnen: %1</translation>
    </message>
    <message numerus="yes">
        <source>Lost: %n solution(s).</source>
        <translation>
            <numerusform>Verloren: %n Lösung.</numerusform>
            <numerusform>Verloren: %n Lösungen.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solution: right.</source>
        <translation>Keine Lösung: richtig.</translation>
    </message>
    <message numerus="yes">
        <source>No solution: wrong, %n solution(s).</source>
        <translation>
            <numerusform>Keine Lösung: falsch, %n Lösung.</numerusform>
            <numerusform>Keine Lösung: falsch, %n Lösungen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Given up: %n solution(s).</source>
        <translation>
            <numerusform>Aufgegeben: %n Lösung.</numerusform>
            <numerusform>Aufgegeben: %n Lösungen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardKeys</name>
    <message>
        <source>ace</source>
        <translation>Ass</translation>
    </message>
    <message>
        <source>two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>Sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>Sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>Acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>Neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>Zehn</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>Bube</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>König</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>Kreuz %1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>Karo %1</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>Herz %1</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>Pik %1</translation>
    </message>
    <message>
        <source>card of value %1</source>
        <translation>Karte mit dem Wert %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>verdeckt</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Karte %1: %2</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>geteilt durch</translation>
    </message>
    <message>
        <source>Operator %1: %2</source>
        <translation>Rechenzeichen %1: %2</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
    <message>
        <source>Left, Right or Tab: next box; Backspace: undo; Ctrl+Backspace: clear the board</source>
        <translation>Links, Rechts oder Tab: nächstes Feld; Rücktaste: rückgängig; Strg+Rücktaste: Spielfeld leeren</translation>
    </message>
    <message>
        <source>Click, Space or %1: select; a second card swaps</source>
        <translation>Klick, Leertaste oder %1: auswählen; eine zweite Karte tauscht die beiden</translation>
    </message>
    <message>
        <source>Click or Space: next sign; + - * / (or x): set the sign; ? or Delete: clear</source>
        <translation>Klick oder Leertaste: nächstes Zeichen; + - * / (oder x): Zeichen setzen; ? oder Entf: löschen</translation>
    </message>
    <message>
        <source>Click, Space, ( or ): switch the pair</source>
        <translation>Klick, Leertaste, ( oder ): Klammerpaar umschalten</translation>
    </message>
    <message>
        <source>Opening parenthesis, cards %1 to %2</source>
        <translation>Öffnende Klammer, Karten %1 bis %2</translation>
    </message>
    <message>
        <source>Closing parenthesis, cards %1 to %2</source>
        <translation>Schließende Klammer, Karten %1 bis %2</translation>
    </message>
</context>
<context>
    <name>TCreditsText</name>
    <message>
        <source>Zentorix - credits for the pictures and sounds</source>
        <translation>Zentorix – Nachweise für Bilder und Klänge</translation>
    </message>
    <message>
        <source>Zentorix is free software under the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Zentorix ist freie Software unter der GNU General Public License, Version 3 oder (nach Ihrer Wahl) jeder späteren Version.</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Kartenbilder</translation>
    </message>
    <message>
        <source>The three card-face sets are rendered at build time from free SVG card decks shipped by Debian. Authors and licences are as given in the Debian packages&apos; copyright files (/usr/share/doc/&lt;package&gt;/copyright).</source>
        <translation>Die drei Sätze von Kartenbildern werden beim Bauen aus freien SVG-Kartendecks gezeichnet, die Debian mitliefert. Urheber und Lizenzen sind so angegeben wie in den Copyright-Dateien der Debian-Pakete (/usr/share/doc/&lt;Paket&gt;/copyright).</translation>
    </message>
    <message>
        <source>The copyright file lists these holders for the files carddecks/svg-standard/* together with other files.</source>
        <translation>Die Copyright-Datei nennt diese Rechteinhaber für die Dateien carddecks/svg-standard/* zusammen mit anderen Dateien.</translation>
    </message>
    <message>
        <source>The copyright file&apos;s entry for all files not listed otherwise. The same deck&apos;s faces also appear on the About picture and in the help pages&apos; picture of the board.</source>
        <translation>Der Eintrag der Copyright-Datei für alle nicht anders aufgeführten Dateien. Die Karten desselben Decks erscheinen auch auf dem Info-Bild und im Bild des Spielfelds in der Hilfe.</translation>
    </message>
    <message>
        <source>The copyright file&apos;s entry &quot;Files: *&quot; of aisleriot. The deck file itself names its author: &quot;SVG-cards 2.0, Copyright (C) 2005 David Bellot&quot;, under the GNU Lesser General Public License version 3 or later.</source>
        <translation>Der Eintrag „Files: *“ der Copyright-Datei von aisleriot. Die Deck-Datei selbst nennt ihren Urheber: „SVG-cards 2.0, Copyright (C) 2005 David Bellot“, unter der GNU Lesser General Public License Version 3 oder später.</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Alles Übrige</translation>
    </message>
    <message>
        <source>Zentorix&apos;s own work</source>
        <translation>Eigene Arbeit von Zentorix</translation>
    </message>
    <message>
        <source>the card backs, background tiles, table, toolbar and About pictures, icons, the nine sounds and the help pages</source>
        <translation>die Kartenrücken, Hintergrundkacheln, Tisch-, Werkzeugleisten- und Info-Bilder, Symbole, die neun Klänge und die Hilfeseiten</translation>
    </message>
    <message>
        <source>Drawn and synthesised by the generator programs in the source folder resources/. The five &quot;Famous pictures&quot; card backs are our own small drawings in the manner of Piet Mondrian, Georges Seurat, Vincent van Gogh, Wassily Kandinsky and Gustav Klimt; they copy no painting.</source>
        <translation>Gezeichnet und erzeugt von den Generatorprogrammen im Quellordner resources/. Die fünf Kartenrücken „Berühmte Bilder“ sind eigene kleine Zeichnungen im Stil von Piet Mondrian, Georges Seurat, Vincent van Gogh, Wassily Kandinsky und Gustav Klimt; sie kopieren kein Gemälde.</translation>
    </message>
</context>
<context>
    <name>TDeals</name>
    <message>
        <source>Deal %1, packs: %2</source>
        <translation>Spiel %1, Kartenspiele: %2</translation>
    </message>
    <message>
        <source>Daily deal %1</source>
        <translation>Tagesspiel %1</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <translation>%1 (Übung)</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Practice: solvable hands only</source>
        <translation>Übung: nur lösbare Blätter</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>keine Lösung</translation>
    </message>
    <message>
        <source>Practice with hints: grades %1 to %2</source>
        <translation>Übung mit Hinweisen: Stufen %1 bis %2</translation>
    </message>
    <message>
        <source>Practice: grades %1 to %2</source>
        <translation>Übung: Stufen %1 bis %2</translation>
    </message>
    <message>
        <source>Practice with hints: solvable hands only</source>
        <translation>Übung mit Hinweisen: nur lösbare Blätter</translation>
    </message>
    <message>
        <source>Practice: hints taken</source>
        <translation>Übung: Hinweise genommen</translation>
    </message>
    <message>
        <source>Game information</source>
        <translation>Spielinformationen</translation>
    </message>
</context>
<context>
    <name>TFormPlayer</name>
    <message>
        <source>Player name</source>
        <translation>Spielername</translation>
    </message>
</context>
<context>
    <name>TFormScores</name>
    <message>
        <source>Hi-Scores</source>
        <translation>Bestenliste</translation>
    </message>
</context>
<context>
    <name>TReadoutWidget</name>
    <message>
        <source>Score:</source>
        <translation>Punkte:</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>About Zentorix</source>
        <translation>Über Zentorix</translation>
    </message>
    <message>
        <source>C&amp;redits...</source>
        <translation>&amp;Credits...</translation>
    </message>
    <message>
        <source>The 24 card puzzle</source>
        <translation>Das Kartenrätsel um die 24</translation>
    </message>
</context>
<context>
    <name>TTutorialFeature</name>
    <message>
        <source>Press F4 (Game, Start) to deal the cards.</source>
        <translation>Drücke F4 (Spiel, Start), um die Karten auszuteilen.</translation>
    </message>
    <message>
        <source>Swap the third and the fourth card.</source>
        <translation>Tausche die dritte und die vierte Karte.</translation>
    </message>
    <message>
        <source>Swap the first and the third card.</source>
        <translation>Tausche die erste und die dritte Karte.</translation>
    </message>
    <message>
        <source>Set the first operator to ×.</source>
        <translation>Setze das erste Rechenzeichen auf ×.</translation>
    </message>
    <message>
        <source>Set the second and the third operator to −.</source>
        <translation>Setze das zweite und das dritte Rechenzeichen auf −.</translation>
    </message>
    <message>
        <source>Switch on the parentheses around the third and the fourth card.</source>
        <translation>Setze die Klammern um die dritte und die vierte Karte.</translation>
    </message>
    <message>
        <source>Switch on the parentheses around the second, third and fourth card.</source>
        <translation>Setze die Klammern um die zweite, dritte und vierte Karte.</translation>
    </message>
    <message>
        <source>Make (6 + 2) × 3 × 1 on the board: it must come to 24.</source>
        <translation>Lege (6 + 2) × 3 × 1 auf das Spielfeld: Es muss 24 ergeben.</translation>
    </message>
    <message>
        <source>Still to do: %1</source>
        <translation>Noch zu tun: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The &quot;24&quot; card puzzle: make 24 from the values of four cards with + - * / and parentheses.</source>
        <translation>Das Kartenrätsel „24“: Bilde aus den Werten von vier Karten mit + - * / und Klammern die Zahl 24.</translation>
    </message>
    <message>
        <source>A saved game (*.vtx) to open.</source>
        <translation>Ein gespeichertes Spiel (*.vtx), das geöffnet wird.</translation>
    </message>
    <message>
        <source>%1: only one saved game can be opened; got &quot;%2&quot;.
</source>
        <translation>%1: Es kann nur ein gespeichertes Spiel geöffnet werden; angegeben wurde „%2“.
</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.
</source>
        <translation>Weitere Informationen mit „%1 --help“.
</translation>
    </message>
    <message>
        <source>Play the numbered deal N (1 to 2147483647): the same hands in the same order for everyone who plays it.</source>
        <translation>Das nummerierte Spiel N (1 bis 2147483647) spielen: dieselben Blätter in derselben Reihenfolge für alle, die es spielen.</translation>
    </message>
    <message>
        <source>The packs (1 to 5) of the numbered deal&apos;s shoe; the number of packs is part of the deal. Default: the &quot;Decks&quot; setting.</source>
        <translation>Die Kartenspiele (1 bis 5) im Schlitten des nummerierten Spiels; ihre Zahl gehört zum Spiel. Vorgabe: die Einstellung &quot;Decks&quot;.</translation>
    </message>
    <message>
        <source>%1: --deal needs a number from 1 to 2147483647.
</source>
        <translation>%1: --deal braucht eine Zahl von 1 bis 2147483647.
</translation>
    </message>
    <message>
        <source>%1: --packs needs a number from 1 to 5.
</source>
        <translation>%1: --packs braucht eine Zahl von 1 bis 5.
</translation>
    </message>
    <message>
        <source>%1: a saved game and a deal cannot both be opened.
</source>
        <translation>%1: ein gespeichertes Spiel und ein nummeriertes Spiel können nicht zugleich geöffnet werden.
</translation>
    </message>
</context>
<context>
    <name>zx::control::THelpWindow</name>
    <message>
        <source>Zentorix Help</source>
        <translation>Zentorix-Hilfe</translation>
    </message>
</context>
<context>
    <name>zx::table::TDailySummaryDialog</name>
    <message>
        <source>Today&apos;s Deal</source>
        <translation>Spiel des Tages</translation>
    </message>
    <message>
        <source>Daily deal of %1</source>
        <translation>Tagesspiel vom %1</translation>
    </message>
    <message>
        <source>Hands won: %1 of %2</source>
        <translation>Gewonnene Blätter: %1 von %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Zeit: %1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Hinweise: %1</translation>
    </message>
    <message>
        <source>Played before: practice, not recorded.</source>
        <translation>Schon gespielt: Übung, wird nicht gewertet.</translation>
    </message>
    <message>
        <source>Daily streak: %1</source>
        <translation>Tage in Folge: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
</context>
<context>
    <name>zx::table::TDealsFeature</name>
    <message>
        <source>Today&apos;s deal needs the computer&apos;s date, which is before 2000-01-01.</source>
        <translation>Das Spiel des Tages richtet sich nach dem Datum des Computers, und das liegt vor dem 01.01.2000.</translation>
    </message>
</context>
<context>
    <name>zx::table::TFormMain</name>
    <message>
        <source>Zentorix was ended while a game was not saved. The game was kept in &quot;%1&quot;.

Do you want to open it now?</source>
        <translation>Zentorix wurde beendet, während ein Spiel nicht gespeichert war. Das Spiel wurde in „%1“ aufbewahrt.

Möchtest du es jetzt öffnen?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hi-Scores...</source>
        <translation>&amp;Bestenliste...</translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Send to World</source>
        <translation>An die &amp;Welt senden</translation>
    </message>
    <message>
        <source>Game &amp;Information...</source>
        <translation>Spiel&amp;informationen...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Einstellungen...</translation>
    </message>
    <message>
        <source>Preferences...|Select background, card image, deck image and config program options</source>
        <translation>Einstellungen...|Hintergrund, Kartenbilder, Kartenrücken und Programmoptionen wählen</translation>
    </message>
    <message>
        <source>&amp;Review...</source>
        <translation>&amp;Rückschau...</translation>
    </message>
    <message>
        <source>Review|Review the played puzzles</source>
        <translation>Rückschau|Die gespielten Blätter durchsehen</translation>
    </message>
    <message>
        <source>&amp;Select Player...</source>
        <translation>Spieler &amp;wählen...</translation>
    </message>
    <message>
        <source>Select player|Select a player from the saved players list</source>
        <translation>Spieler wählen|Einen Spieler aus der Liste der gespeicherten Spieler wählen</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Sprachen</translation>
    </message>
    <message>
        <source>Languages|Select program language</source>
        <translation>Sprachen|Sprache des Programms wählen</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>Game rules|Displays help of game rule</source>
        <translation>Spielregeln|Zeigt die Hilfe zu den Spielregeln</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Help Contents|Displays the table of contents for the online documentation</source>
        <translation>Hilfe-Inhalt|Zeigt das Inhaltsverzeichnis der Hilfe</translation>
    </message>
    <message>
        <source>Start &amp;Tutorial...</source>
        <translation>&amp;Einführung starten...</translation>
    </message>
    <message>
        <source>How to play...|Start the tutorial to show how to play the game</source>
        <translation>So wird gespielt...|Startet die Einführung, die das Spiel erklärt</translation>
    </message>
    <message>
        <source>Zentorix On the &amp;Web...</source>
        <translation>Zentorix im &amp;Web...</translation>
    </message>
    <message>
        <source>Vorlatex website|Visit the vorlatex website</source>
        <translation>Vorlatex-Website|Die Vorlatex-Website besuchen</translation>
    </message>
    <message>
        <source>&amp;Send Mail...</source>
        <translation>E-&amp;Mail senden...</translation>
    </message>
    <message>
        <source>Send mail|Send mail to the author</source>
        <translation>E-Mail senden|Dem Autor eine E-Mail schreiben</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber Zentorix...</translation>
    </message>
    <message>
        <source>About|About this application</source>
        <translation>Über|Über dieses Programm</translation>
    </message>
    <message>
        <source>First|Show the first solution</source>
        <translation>Erste|Die erste Lösung zeigen</translation>
    </message>
    <message>
        <source>Previous|Show the previous solution</source>
        <translation>Vorherige|Die vorherige Lösung zeigen</translation>
    </message>
    <message>
        <source>Next|Show the next solution</source>
        <translation>Nächste|Die nächste Lösung zeigen</translation>
    </message>
    <message>
        <source>Last|Show the last solution</source>
        <translation>Letzte|Die letzte Lösung zeigen</translation>
    </message>
    <message>
        <source>First|Goto the first step of tutorial</source>
        <translation>Anfang|Zum ersten Schritt der Einführung</translation>
    </message>
    <message>
        <source>Previous|Goto the previous step of tutorial</source>
        <translation>Zurück|Zum vorherigen Schritt der Einführung</translation>
    </message>
    <message>
        <source>Next|Goto the next step of tutorial</source>
        <translation>Weiter|Zum nächsten Schritt der Einführung</translation>
    </message>
    <message>
        <source>Last|Goto the last step of tutorial</source>
        <translation>Ende|Zum letzten Schritt der Einführung</translation>
    </message>
    <message>
        <source>Replay|Repeat the current step of tutorial</source>
        <translation>Wiederholen|Den aktuellen Schritt der Einführung wiederholen</translation>
    </message>
    <message>
        <source>Close|Close tutorial</source>
        <translation>Schließen|Die Einführung schließen</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Austeilen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;No Solution</source>
        <translation>&amp;Keine Lösung</translation>
    </message>
    <message>
        <source>No hand with a solution can be dealt.</source>
        <translation>Es lässt sich kein Blatt mit einer Lösung mehr austeilen.</translation>
    </message>
    <message>
        <source>No solution.</source>
        <translation>Keine Lösung.</translation>
    </message>
    <message>
        <source>Give up.</source>
        <translation>Aufgegeben.</translation>
    </message>
    <message>
        <source>Your answer is: %1</source>
        <translation>Deine Antwort: %1</translation>
    </message>
    <message>
        <source>Difficulty: %1 of 5</source>
        <translation>Schwierigkeit: %1 von 5</translation>
    </message>
    <message>
        <source>No solution for these 4 cards!</source>
        <translation>Für diese 4 Karten gibt es keine Lösung!</translation>
    </message>
    <message numerus="yes">
        <source>%n solution(s) for these 4 cards!</source>
        <translation>
            <numerusform>Für diese 4 Karten gibt es %n Lösung!</numerusform>
            <numerusform>Für diese 4 Karten gibt es %n Lösungen!</numerusform>
        </translation>
    </message>
    <message>
        <source>The solutions of this hand cannot be shown.
%1</source>
        <translation>Die Lösungen dieses Blatts können nicht angezeigt werden.
%1</translation>
    </message>
    <message>
        <source>Zentorix cannot start: the picture module &quot;%1&quot; could not be loaded.
%2</source>
        <translation>Zentorix kann nicht starten: Das Bildmodul „%1“ konnte nicht geladen werden.
%2</translation>
    </message>
    <message>
        <source>Zentorix cannot start: %1</source>
        <translation>Zentorix kann nicht starten: %1</translation>
    </message>
    <message>
        <source>Numbered &amp;Deal...</source>
        <translation>Nummeriertes &amp;Spiel...</translation>
    </message>
    <message>
        <source>Numbered deal|Play a deal by its number: the same hands for everyone who plays that number</source>
        <translation>Nummeriertes Spiel|Ein Spiel nach seiner Nummer spielen: dieselben Blätter für alle, die diese Nummer spielen</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Deal</source>
        <translation>Spiel des &amp;Tages</translation>
    </message>
    <message>
        <source>Today&apos;s deal|Ten hands of today, the same for every player, two easy, five middle, three hard</source>
        <translation>Spiel des Tages|Zehn Blätter des heutigen Tages, für alle Spieler gleich: zwei leichte, fünf mittlere, drei schwere</translation>
    </message>
    <message>
        <source>Hi&amp;nt</source>
        <translation>&amp;Hinweis</translation>
    </message>
    <message>
        <source>Hint|Which cards to combine first, then the first step, then the whole solution (the game becomes practice)</source>
        <translation>Hinweis|Welche Karten zuerst verbinden, dann der erste Schritt, dann die ganze Lösung (das Spiel wird zur Übung)</translation>
    </message>
    <message>
        <source>Give &amp;up</source>
        <translation>A&amp;ufgeben</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>St&amp;atistik...</translation>
    </message>
    <message>
        <source>Statistics|Charts of every hand played: win rate, times per grade, streaks</source>
        <translation>Statistik|Diagramme aller gespielten Blätter: Gewinnquote, Zeiten je Schwierigkeit, Serien</translation>
    </message>
    <message>
        <source>Hint: these four cards have no solution.</source>
        <translation>Hinweis: Diese vier Karten haben keine Lösung.</translation>
    </message>
    <message>
        <source>Hint: combine %1 and %2 first.</source>
        <translation>Hinweis: Verbinde zuerst %1 und %2.</translation>
    </message>
    <message>
        <source>Hint: start with %1.</source>
        <translation>Hinweis: Beginne mit %1.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>No solution — %1 of 5</source>
        <translation>Keine Lösung – %1 von 5</translation>
    </message>
    <message>
        <source>This seems to be the first time you run Zentorix. Do you want to start the tutorial?</source>
        <translation>Du spielst Zentorix anscheinend zum ersten Mal. Möchtest du die Einführung starten?</translation>
    </message>
    <message>
        <source>Time is up!

Hands played: %1
Wins: %2
Score: %3</source>
        <translation>Die Zeit ist um!

Gespielte Blätter: %1
Gewonnen: %2
Punkte: %3</translation>
    </message>
    <message>
        <source>Place %1 in the hi-score table</source>
        <translation>Platz %1 in der Bestenliste</translation>
    </message>
    <message>
        <source>There is no room for the hi-score file:
%1

You can play, but hi-scores cannot be kept until there is room.</source>
        <translation>Für die Datei der Bestenliste ist kein Platz:
%1

Sie können spielen, aber die Bestenliste kann erst wieder geführt werden, wenn Platz frei ist.</translation>
    </message>
    <message>
        <source>The hi-score file cannot be used:
%1

You can play, but hi-scores cannot be kept.</source>
        <translation>Die Datei der Bestenliste kann nicht verwendet werden:
%1

Sie können spielen, aber die Bestenliste kann nicht geführt werden.</translation>
    </message>
    <message>
        <source>the options and the totals of this session</source>
        <translation>die Optionen und die Gesamtzahlen dieser Sitzung</translation>
    </message>
    <message>
        <source>the sound choices</source>
        <translation>die Klangeinstellungen</translation>
    </message>
    <message>
        <source>the list of recent games</source>
        <translation>die Liste der zuletzt geöffneten Spiele</translation>
    </message>
    <message>
        <source>Zentorix could not save your settings:
%1

Not kept: %2.</source>
        <translation>Zentorix konnte Ihre Einstellungen nicht speichern:
%1

Nicht gespeichert: %2.</translation>
    </message>
</context>
<context>
    <name>zx::table::TFormStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>S&amp;pieler:</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Zeitraum:</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Alle Spieler</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamte Zeit</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>Letzte 7 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>Letzte 365 Tage</translation>
    </message>
    <message>
        <source>The ten hands that took longest</source>
        <translation>Die zehn Blätter, die am längsten dauerten</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Wann</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Karten</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Schwierigkeit</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Ergebnis</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>&amp;Reset Player...</source>
        <translation>Spieler zu&amp;rücksetzen...</translation>
    </message>
    <message>
        <source>The statistics cannot be read: %1</source>
        <translation>Die Statistik kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Hands: %1    Won: %2 (%3%)    Current streak: %4    Best streak: %5</source>
        <translation>Blätter: %1    Gewonnen: %2 (%3 %)    Aktuelle Serie: %4    Beste Serie: %5</translation>
    </message>
    <message>
        <source>Hands and win rate a day</source>
        <translation>Blätter und Gewinnquote pro Tag</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Blätter</translation>
    </message>
    <message>
        <source>Win rate (%)</source>
        <translation>Gewinnquote (%)</translation>
    </message>
    <message>
        <source>Median seconds of solved hands by grade</source>
        <translation>Median der Sekunden gelöster Blätter nach Schwierigkeit</translation>
    </message>
    <message>
        <source>Players at 4nums.com</source>
        <translation>Spieler auf 4nums.com</translation>
    </message>
    <message>
        <source>Grade (1 easy, 5 hard)</source>
        <translation>Schwierigkeit (1 leicht, 5 schwer)</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Falsche Antwort</translation>
    </message>
    <message>
        <source>No solution, right</source>
        <translation>Keine Lösung, richtig</translation>
    </message>
    <message>
        <source>No solution, wrong</source>
        <translation>Keine Lösung, falsch</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Aufgegeben</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <translation>CSV-Dateien (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1.</source>
        <translation>Die Statistik konnte nicht nach %1 geschrieben werden.</translation>
    </message>
    <message>
        <source>Delete every hand of %1 from the statistics? This cannot be undone.</source>
        <translation>Alle Blätter von %1 aus der Statistik löschen? Das kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The statistics of %1 could not be deleted.</source>
        <translation>Die Statistik von %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonym</translation>
    </message>
</context>
<context>
    <name>zx::table::TNumberedDealDialog</name>
    <message>
        <source>Numbered Deal</source>
        <translation>Nummeriertes Spiel</translation>
    </message>
    <message>
        <source>The same number and packs deal the same hands in the same order on every computer. Give a friend the number to play the same game.</source>
        <translation>Dieselbe Nummer mit denselben Kartenspielen teilt auf jedem Computer dieselben Blätter in derselben Reihenfolge aus. Geben Sie einem Freund die Nummer, damit er dasselbe Spiel spielt.</translation>
    </message>
    <message>
        <source>Deal &amp;number:</source>
        <translation>&amp;Nummer des Spiels:</translation>
    </message>
    <message>
        <source>&amp;Packs:</source>
        <translation>&amp;Kartenspiele:</translation>
    </message>
</context>
<context>
    <name>zx::table::TStatisticsFeature</name>
    <message>
        <source>Your median, grade %1: no solved hand yet</source>
        <translation>Ihr Median, Schwierigkeit %1: noch kein gelöstes Blatt</translation>
    </message>
    <message>
        <source>Your median, grade %1: %2 s</source>
        <translation>Ihr Median, Schwierigkeit %1: %2 s</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1 is missing.</source>
        <translation>Die Statistik kann nicht angezeigt werden: %1 fehlt.</translation>
    </message>
</context>
<context>
    <name>zx::table::TStatisticsHost</name>
    <message>
        <source>The statistics file %1 could not be read. It was moved to %2 and a new one was started.</source>
        <translation>Die Statistikdatei %1 konnte nicht gelesen werden. Sie wurde nach %2 verschoben, und eine neue wurde angelegt.</translation>
    </message>
</context>
<context>
    <name>zx::ui::TCreditsForm</name>
    <message>
        <source>Package</source>
        <translation>Paket</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Lizenz</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Mitwirkende</translation>
    </message>
</context>
<context>
    <name>zx::ui::TFormOptions</name>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Fade background</source>
        <translation>&amp;Hintergrund überblenden</translation>
    </message>
    <message>
        <source>&amp;Random backgrounds</source>
        <translation>&amp;Zufälliger Hintergrund</translation>
    </message>
    <message>
        <source>&amp;Random cards</source>
        <translation>&amp;Zufällige Kartenbilder</translation>
    </message>
    <message>
        <source>&amp;Random decks</source>
        <translation>&amp;Zufällige Kartenrücken</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Spiel</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Programmstart</translation>
    </message>
    <message>
        <source>&amp;Show Hint on Toolbar</source>
        <translation>&amp;Hinweise in der Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Flat Button</source>
        <translation>&amp;Flache Schaltflächen</translation>
    </message>
    <message>
        <source>&amp;Decks:</source>
        <translation>&amp;Kartenspiele:</translation>
    </message>
    <message>
        <source>Deal &amp;Cards automatically</source>
        <translation>Karten automatisch &amp;austeilen</translation>
    </message>
    <message>
        <source>Display &amp;Expression</source>
        <translation>A&amp;usdruck anzeigen</translation>
    </message>
    <message>
        <source>F&amp;ont</source>
        <translation>&amp;Schriftart</translation>
    </message>
    <message>
        <source>Co&amp;lour</source>
        <translation>Fa&amp;rbe</translation>
    </message>
    <message>
        <source>S&amp;how Splash Screen on Startup</source>
        <translation>Start&amp;bildschirm anzeigen</translation>
    </message>
    <message>
        <source>Deal only sol&amp;vable hands (practice, no hi-scores)</source>
        <translation>Nur &amp;lösbare Blätter austeilen (Übung, ohne Bestenliste)</translation>
    </message>
    <message>
        <source>&amp;Disable this sound</source>
        <translation>Diesen Klang &amp;stummschalten</translation>
    </message>
    <message>
        <source>Disable a&amp;ll sounds</source>
        <translation>&amp;Alle Klänge stummschalten</translation>
    </message>
    <message>
        <source>Click to play the sound</source>
        <translation>Klicken, um den Klang abzuspielen</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Wiedergeben</translation>
    </message>
    <message>
        <source>Deal only hands of &amp;grades from</source>
        <translation>Nur Blätter der Schwierigkeits&amp;grade von</translation>
    </message>
    <message>
        <source>to</source>
        <translation>bis</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Keine Lösung</translation>
    </message>
</context>
<context>
    <name>zx::ui::TFormScores</name>
    <message>
        <source>Do you want to empty the hi-score table &quot;%1&quot;?
Its entries cannot be restored.</source>
        <translation>Möchtest du die Bestenliste „%1“ leeren?
Ihre Einträge lassen sich nicht wiederherstellen.</translation>
    </message>
</context>
</TS>
