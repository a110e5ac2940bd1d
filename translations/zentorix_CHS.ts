<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>Error occurred in loading game.<byte value="xd"/>
Error message: %s</source>
        <comment>65040</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %s is not game data file!</source>
        <comment>65041</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, click 3th or 10th RECTANGLE BOXES to assign parentheses please...</source>
        <comment>65056</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expression...</source>
        <comment>65057</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, the expression we got is 6*(2-(1-3)), and the result is 24!</source>
        <comment>65058</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes, there are more expressions for a hand of cards. For example: another expression for these 4 cards is (6+2)*3*1. 
Try to figure out this expression please...</source>
        <comment>65059</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When you figure out the expression, please click the &quot;Ok&quot; button.</source>
        <comment>65060</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note...</source>
        <comment>65061</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sometimes there is probably no solution for a hand of cards. If so, the correct action is to click &quot;No solution&quot; button.</source>
        <comment>65062</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Let&apos;s go...</source>
        <comment>65063</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Well, let&apos;s go to see how smart you are:)...
Good luck!</source>
        <comment>65064</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <comment>65065</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+</source>
        <comment>65066</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-</source>
        <comment>65067</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*</source>
        <comment>65068</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/</source>
        <comment>65069</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File: %s not found!</source>
        <comment>65071</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mathematical sign...</source>
        <comment>65072</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Between the cards, there are 3 SQUARE BOXES. These are places to assign MATHEMATICAL SIGN &quot;+, -, *, /&quot;...</source>
        <comment>65073</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To assign mathematical sign, click the SQUARE BOXES please...</source>
        <comment>65074</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With the first click, the PLUS SIGN &quot;+&quot; will be assigned. Click it again, the MINUS SIGN &quot;-&quot; will be assigned; then the MULTIPLICATION SIGN &quot;*&quot; and the DIVISION SIGN &quot;/&quot;...</source>
        <comment>65075</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now please assign the 1st MATHEMATICAL SIGN with MULTIPLICATION SIGN &quot;*&quot;...</source>
        <comment>65076</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now please assign the 2nd and the 3rd with MINUS SIGN &quot;-&quot;...</source>
        <comment>65077</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parentheses...</source>
        <comment>65078</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Around the cards, you will find 10 RECTANGLE BOXES. These are places to assign PARENTHESES &quot;( )&quot;.</source>
        <comment>65079</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The parentheses should be assigned in pairs. The link relationships of them are:
The 1st and the 8th...</source>
        <comment>65080</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 2nd and the 5th...</source>
        <comment>65082</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 3rd and the 10th...</source>
        <comment>65083</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 4th and the 7th...</source>
        <comment>65084</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The 6th and the 9th...</source>
        <comment>65085</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To assign the parentheses, click any one of the RECTANGLE BOXES pair please. To remove them, just click any one of them again...</source>
        <comment>65086</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, click 6th or 9th RECTANGLE BOXES to assign parentheses please...</source>
        <comment>65087</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <comment>65088</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Hi-Scores</source>
        <comment>65089</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count down</source>
        <comment>65090</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out</source>
        <comment>65091</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Welcome...</source>
        <comment>65092</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hello! Welcome to the Zentorix world.
This tutorial will show you how to play the game...</source>
        <comment>65093</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game rules...</source>
        <comment>65094</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every round of the game, 4 cards will be dealt. Your mission is to form an arithmetic expression by using the number of these 4 cards along with the MATHEMATICAL SIGN &quot;+, -, *, /&quot; and (or) the PARENTHESES &quot;( )&quot;...</source>
        <comment>65095</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All the 4 cards must be used to form expression, and each of them can be used only ONCE! And the result of the expression MUST be equal to 24 exactly!</source>
        <comment>65096</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards...</source>
        <comment>65097</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now, please click the Start button or press &lt;F4&gt; to deal cards...</source>
        <comment>65098</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each card counts its number: A stands for 1, J for 11, Q for 12 and K for 13, the other cards for the number they show. So the 4 cards dealt count 1, 2, 3 and 6...</source>
        <comment>65099</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards sequence...</source>
        <comment>65100</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To change the cards sequence, first click the card you want to change from (the card will be displayed invert after click), then click the card you want to change to.</source>
        <comment>65101</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now please change the DIAMOND 3 and SPADE 6...</source>
        <comment>65102</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now please change the HEART A and SPADE 6...</source>
        <comment>65103</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hill</source>
        <comment>65104</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lake</source>
        <comment>65105</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountains 01</source>
        <comment>65106</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mountains 02</source>
        <comment>65107</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sea</source>
        <comment>65108</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space walker</source>
        <comment>65109</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horse</source>
        <comment>65110</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Eagle</source>
        <comment>65111</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Penguin</source>
        <comment>65112</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tropical fish 01</source>
        <comment>65113</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tropical fish 02</source>
        <comment>65114</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>65115</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal</source>
        <comment>65116</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch cards</source>
        <comment>65117</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <comment>65118</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose</source>
        <comment>65119</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Klimt</source>
        <comment>65120</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snowman</source>
        <comment>65121</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>65122</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>65123</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <comment>65124</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frog</source>
        <comment>65125</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cars</source>
        <comment>65126</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marigold</source>
        <comment>65127</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Roses</source>
        <comment>65128</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plaiting 01</source>
        <comment>65129</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plaiting 02</source>
        <comment>65130</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stars</source>
        <comment>65131</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clouds 01</source>
        <comment>65132</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clouds 02</source>
        <comment>65133</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red moon desert</source>
        <comment>65134</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beach</source>
        <comment>65135</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic 1</source>
        <comment>65136</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic 2</source>
        <comment>65137</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>65138</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Famous pictures</source>
        <comment>65139</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Children</source>
        <comment>65140</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>65141</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometric</source>
        <comment>65142</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Animal</source>
        <comment>65143</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic blue</source>
        <comment>65144</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic red</source>
        <comment>65145</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Classic orange</source>
        <comment>65146</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>65147</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mondrian</source>
        <comment>65148</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <comment>65149</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seurat</source>
        <comment>65150</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Van Gogh</source>
        <comment>65151</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>65152</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nature</source>
        <comment>65153</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wood</source>
        <comment>65154</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>65156</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green</source>
        <comment>65157</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Navy</source>
        <comment>65158</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olive</source>
        <comment>65159</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>65160</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clouds</source>
        <comment>65161</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water</source>
        <comment>65162</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meadow</source>
        <comment>65163</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark brown</source>
        <comment>65164</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light brown</source>
        <comment>65165</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parquet</source>
        <comment>65166</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <comment>65167</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <comment>65168</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score</source>
        <comment>65169</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overall Game</source>
        <comment>65170</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>15 Minutes Challenge</source>
        <comment>65171</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30 Minutes Challenge</source>
        <comment>65172</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60 Minutes Challenge</source>
        <comment>65173</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>120 Minutes Challenge</source>
        <comment>65174</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Net Challenge</source>
        <comment>65175</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <comment>65179</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <comment>65180</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>65181</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decks</source>
        <comment>65182</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sounds</source>
        <comment>65183</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Players: %s .VS. %s</source>
        <comment>65184</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rounds: %d</source>
        <comment>65185</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%s wins: %d</source>
        <comment>65186</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The winner is: %s</source>
        <comment>65187</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deck: %s</source>
        <comment>65188</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No winner</source>
        <comment>65189</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every player use one deck</source>
        <comment>65190</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both player use one deck</source>
        <comment>65191</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out: %d seconds</source>
        <comment>65192</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time out: Not limited</source>
        <comment>65193</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>65194</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <comment>65195</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <comment>65196</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <comment>65197</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <comment>65198</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose</source>
        <comment>65199</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright _ 2025 %s</source>
        <comment>65200</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some rights reserved: GNU GPL 3.0 or later.</source>
        <comment>65202</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game type: %s</source>
        <comment>65205</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player: %s</source>
        <comment>65206</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time used: %.2d:%.2d:%.2d</source>
        <comment>65207</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles played: %d</source>
        <comment>65208</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wins: %d</source>
        <comment>65209</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win rate: %5.2f%%</source>
        <comment>65210</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Puzzles per minute: %.2f</source>
        <comment>65211</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Score: %d</source>
        <comment>65212</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total puzzles players: %d</source>
        <comment>65213</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total wins: %d</source>
        <comment>65214</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average win rate: %5.2f%%</source>
        <comment>65215</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Congratulation!</source>
        <comment>65216</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start a new %s</source>
        <comment>65217</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d puzzle(s)</source>
        <comment>65218</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentorix Game (*.vtx)|*.vtx</source>
        <comment>65219</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vtx</source>
        <comment>65220</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The active game is not saved, save it now?</source>
        <comment>65221</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to end the game?</source>
        <comment>65222</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Times:</source>
        <comment>65229</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win/Lose:</source>
        <comment>65230</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %d.%d</source>
        <comment>65231</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anonymous</source>
        <comment>65240</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentorix - %s [%s]</source>
        <comment>65241</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>65244</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player name</source>
        <comment>65245</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <comment>65246</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have got the high score for<byte value="xd"/>
%s!</source>
        <comment>65247</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Game inofrmation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>It seemed that this is the first time to run Zentorix; do you want to start the tutorial?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give up.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your answer is: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difficulty: %1 of 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No solution for these 4 cards!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 solution(s) for these 4 cards!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The solutions of this hand cannot be shown.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentorix cannot start: the picture module &quot;%1&quot; could not be loaded.
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentorix cannot start: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormOptions</name>
    <message>
        <source>Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show Hint on Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flat Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decks:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deal &amp;Cards automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display &amp;Expression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ont</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Co&amp;lour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;how Splash Screen on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disable this sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable &amp;all sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click to play the sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormPlayer</name>
    <message>
        <source>Player name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFormScores</name>
    <message>
        <source>Hi-Scores</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>About Zentorix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;redits...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The &quot;24&quot; card puzzle: make 24 from the values of four cards with + - * / and parentheses.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A saved game (*.vtx) to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: only one saved game can be opened; got &quot;%2&quot;.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::control::THelpWindow</name>
    <message>
        <source>Zentorix Help</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::table::TFormMain</name>
    <message>
        <source>Zentorix was ended while a game was not saved. The game was kept in &quot;%1&quot;.

Do you want to open it now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hi-Scores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send to World</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game &amp;Information...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences...|Select background, card image, deck image and config program options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Review...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Review|Review the played puzzles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select Player...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select player|Select a player from the saved players list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Languages|Select program language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game rules|Displays help of game rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Contents|Displays the table of contents for the online documentation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start &amp;Tutorial...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to play...|Start the tutorial to show how to play the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zentorix On the &amp;Web...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vorlatex website|Visit the vorlatex website</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Send Mail...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send mail|Send mail to the author</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About|About this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First|Show the first solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous|Show the previous solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next|Show the next solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last|Show the last solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First|Goto the first step of tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous|Goto the previous step of tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next|Goto the next step of tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last|Goto the last step of tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replay|Repeat the current step of tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close|Close tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No Solution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Give up</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::ui::TCreditsForm</name>
    <message>
        <source>Package</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Licence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Credits</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zx::ui::TFormOptions</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fade background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random backgrounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random cards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Random decks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
