<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>Error occurred in loading game.<byte value="xd"/>
Error message: %s</source>
        <comment>65040</comment>
        <translation>载入游戏时出错。<byte value="xd"/>
错误信息：%s</translation>
    </message>
    <message>
        <source>Expression...</source>
        <comment>65057</comment>
        <translation>算式……</translation>
    </message>
    <message>
        <source>Now, the expression we got is 6*(2-(1-3)), and the result is 24!</source>
        <comment>65058</comment>
        <translation>现在得到的算式是 6*(2-(1-3))，结果正好是 24！</translation>
    </message>
    <message>
        <source>Sometimes, there are more expressions for a hand of cards. For example: another expression for these 4 cards is (6+2)*3*1. 
Try to figure out this expression please...</source>
        <comment>65059</comment>
        <translation>一手牌有时不止一种算法。例如，这 4 张牌还可以算成 (6+2)*3*1。
请试着摆出这个算式……</translation>
    </message>
    <message>
        <source>When you figure out the expression, please click the &quot;Ok&quot; button.</source>
        <comment>65060</comment>
        <translation>摆好算式后，请单击“确定”按钮。</translation>
    </message>
    <message>
        <source>Please note...</source>
        <comment>65061</comment>
        <translation>请注意……</translation>
    </message>
    <message>
        <source>Sometimes there is probably no solution for a hand of cards. If so, the correct action is to click &quot;No solution&quot; button.</source>
        <comment>65062</comment>
        <translation>有时一手牌可能无解。这时正确的做法是单击“无解”按钮。</translation>
    </message>
    <message>
        <source>Let&apos;s go...</source>
        <comment>65063</comment>
        <translation>开始吧……</translation>
    </message>
    <message>
        <source>Well, let&apos;s go to see how smart you are:)...
Good luck!</source>
        <comment>65064</comment>
        <translation>来吧，看看你有多聪明 :)……
祝你好运！</translation>
    </message>
    <message>
        <source>English</source>
        <comment>65065</comment>
        <translation>简体中文</translation>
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
        <translation>找不到文件 %s！</translation>
    </message>
    <message>
        <source>Mathematical sign...</source>
        <comment>65072</comment>
        <translation>运算符……</translation>
    </message>
    <message>
        <source>Between the cards, there are 3 SQUARE BOXES. These are places to assign MATHEMATICAL SIGN &quot;+, -, *, /&quot;...</source>
        <comment>65073</comment>
        <translation>牌与牌之间有 3 个正方形格子，用来放置运算符“+, -, *, /”……</translation>
    </message>
    <message>
        <source>To assign mathematical sign, click the SQUARE BOXES please...</source>
        <comment>65074</comment>
        <translation>要放置运算符，请单击正方形格子……</translation>
    </message>
    <message>
        <source>With the first click, the PLUS SIGN &quot;+&quot; will be assigned. Click it again, the MINUS SIGN &quot;-&quot; will be assigned; then the MULTIPLICATION SIGN &quot;*&quot; and the DIVISION SIGN &quot;/&quot;...</source>
        <comment>65075</comment>
        <translation>第一次单击放置加号“+”；再次单击变为减号“-”，然后依次是乘号“*”和除号“/”……</translation>
    </message>
    <message>
        <source>Now please assign the 1st MATHEMATICAL SIGN with MULTIPLICATION SIGN &quot;*&quot;...</source>
        <comment>65076</comment>
        <translation>现在请把第 1 个运算符设为乘号“*”……</translation>
    </message>
    <message>
        <source>Now please assign the 2nd and the 3rd with MINUS SIGN &quot;-&quot;...</source>
        <comment>65077</comment>
        <translation>现在请把第 2 个和第 3 个运算符设为减号“-”……</translation>
    </message>
    <message>
        <source>Parentheses...</source>
        <comment>65078</comment>
        <translation>括号……</translation>
    </message>
    <message>
        <source>Around the cards, you will find 10 RECTANGLE BOXES. These are places to assign PARENTHESES &quot;( )&quot;.</source>
        <comment>65079</comment>
        <translation>牌的周围有 10 个长方形格子，用来放置括号“( )”。</translation>
    </message>
    <message>
        <source>The parentheses should be assigned in pairs. The link relationships of them are:
The 1st and the 8th...</source>
        <comment>65080</comment>
        <translation>括号总是成对放置。成对的格子是：
第 1 个和第 8 个……</translation>
    </message>
    <message>
        <source>The 2nd and the 5th...</source>
        <comment>65082</comment>
        <translation>第 2 个和第 5 个……</translation>
    </message>
    <message>
        <source>The 3rd and the 10th...</source>
        <comment>65083</comment>
        <translation>第 3 个和第 10 个……</translation>
    </message>
    <message>
        <source>The 4th and the 7th...</source>
        <comment>65084</comment>
        <translation>第 4 个和第 7 个……</translation>
    </message>
    <message>
        <source>The 6th and the 9th...</source>
        <comment>65085</comment>
        <translation>第 6 个和第 9 个……</translation>
    </message>
    <message>
        <source>To assign the parentheses, click any one of the RECTANGLE BOXES pair please. To remove them, just click any one of them again...</source>
        <comment>65086</comment>
        <translation>要放置括号，请单击一对长方形格子中的任意一个。再次单击其中任意一个即可去掉括号……</translation>
    </message>
    <message>
        <source>Now, click 6th or 9th RECTANGLE BOXES to assign parentheses please...</source>
        <comment>65087</comment>
        <translation>现在请单击第 6 个或第 9 个长方形格子来添加括号……</translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <comment>65088</comment>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>Enter Hi-Scores</source>
        <comment>65089</comment>
        <translation>进入高分榜</translation>
    </message>
    <message>
        <source>Count down</source>
        <comment>65090</comment>
        <translation>倒计时</translation>
    </message>
    <message>
        <source>Time out</source>
        <comment>65091</comment>
        <translation>时间到</translation>
    </message>
    <message>
        <source>Welcome...</source>
        <comment>65092</comment>
        <translation>欢迎……</translation>
    </message>
    <message>
        <source>Hello! Welcome to the Zentorix world.
This tutorial will show you how to play the game...</source>
        <comment>65093</comment>
        <translation>你好！欢迎来到 Zentorix 的世界。
本教程将教你怎样玩这个游戏……</translation>
    </message>
    <message>
        <source>Game rules...</source>
        <comment>65094</comment>
        <translation>游戏规则……</translation>
    </message>
    <message>
        <source>Every round of the game, 4 cards will be dealt. Your mission is to form an arithmetic expression by using the number of these 4 cards along with the MATHEMATICAL SIGN &quot;+, -, *, /&quot; and (or) the PARENTHESES &quot;( )&quot;...</source>
        <comment>65095</comment>
        <translation>每局发 4 张牌。你的任务是用这 4 张牌的点数，加上运算符“+, -, *, /”和（或）括号“( )”，组成一个算式……</translation>
    </message>
    <message>
        <source>All the 4 cards must be used to form expression, and each of them can be used only ONCE! And the result of the expression MUST be equal to 24 exactly!</source>
        <comment>65096</comment>
        <translation>4 张牌必须全部用上，而且每张只能用一次！算式的结果必须正好等于 24！</translation>
    </message>
    <message>
        <source>Cards...</source>
        <comment>65097</comment>
        <translation>牌……</translation>
    </message>
    <message>
        <source>Now, please click the Start button or press &lt;F4&gt; to deal cards...</source>
        <comment>65098</comment>
        <translation>现在请单击“开始”按钮或按 &lt;F4&gt; 发牌……</translation>
    </message>
    <message>
        <source>Each card counts its number: A stands for 1, J for 11, Q for 12 and K for 13, the other cards for the number they show. So the 4 cards dealt count 1, 2, 3 and 6...</source>
        <comment>65099</comment>
        <translation>每张牌按点数计算：A 为 1，J 为 11，Q 为 12，K 为 13，其余的牌按牌面数字计算。所以发出的 4 张牌分别是 1、2、3 和 6……</translation>
    </message>
    <message>
        <source>Cards sequence...</source>
        <comment>65100</comment>
        <translation>牌的顺序……</translation>
    </message>
    <message>
        <source>To change the cards sequence, first click the card you want to change from (the card will be displayed invert after click), then click the card you want to change to.</source>
        <comment>65101</comment>
        <translation>要调换牌的顺序，先单击要移动的牌（单击后该牌反色显示），再单击要与之交换位置的牌。</translation>
    </message>
    <message>
        <source>Now please change the DIAMOND 3 and SPADE 6...</source>
        <comment>65102</comment>
        <translation>现在请交换方块 3 和黑桃 6……</translation>
    </message>
    <message>
        <source>Now please change the HEART A and SPADE 6...</source>
        <comment>65103</comment>
        <translation>现在请交换红桃 A 和黑桃 6……</translation>
    </message>
    <message>
        <source>Hill</source>
        <comment>65104</comment>
        <translation>山丘</translation>
    </message>
    <message>
        <source>Lake</source>
        <comment>65105</comment>
        <translation>湖泊</translation>
    </message>
    <message>
        <source>Mountains 01</source>
        <comment>65106</comment>
        <translation>群山 01</translation>
    </message>
    <message>
        <source>Mountains 02</source>
        <comment>65107</comment>
        <translation>群山 02</translation>
    </message>
    <message>
        <source>Sea</source>
        <comment>65108</comment>
        <translation>大海</translation>
    </message>
    <message>
        <source>Space walker</source>
        <comment>65109</comment>
        <translation>太空漫步</translation>
    </message>
    <message>
        <source>Horse</source>
        <comment>65110</comment>
        <translation>骏马</translation>
    </message>
    <message>
        <source>Eagle</source>
        <comment>65111</comment>
        <translation>雄鹰</translation>
    </message>
    <message>
        <source>Penguin</source>
        <comment>65112</comment>
        <translation>企鹅</translation>
    </message>
    <message>
        <source>Tropical fish 01</source>
        <comment>65113</comment>
        <translation>热带鱼 01</translation>
    </message>
    <message>
        <source>Tropical fish 02</source>
        <comment>65114</comment>
        <translation>热带鱼 02</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>65115</comment>
        <translation>洗牌</translation>
    </message>
    <message>
        <source>Deal</source>
        <comment>65116</comment>
        <translation>发牌</translation>
    </message>
    <message>
        <source>Switch cards</source>
        <comment>65117</comment>
        <translation>换牌</translation>
    </message>
    <message>
        <source>Win</source>
        <comment>65118</comment>
        <translation>赢</translation>
    </message>
    <message>
        <source>Lose</source>
        <comment>65119</comment>
        <translation>输</translation>
    </message>
    <message>
        <source>Klimt</source>
        <comment>65120</comment>
        <translation>克里姆特</translation>
    </message>
    <message>
        <source>Snowman</source>
        <comment>65121</comment>
        <translation>雪人</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>65122</comment>
        <translation>龙</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>65123</comment>
        <translation>花朵</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <comment>65124</comment>
        <translation>泰迪熊</translation>
    </message>
    <message>
        <source>Frog</source>
        <comment>65125</comment>
        <translation>青蛙</translation>
    </message>
    <message>
        <source>Cars</source>
        <comment>65126</comment>
        <translation>汽车</translation>
    </message>
    <message>
        <source>Marigold</source>
        <comment>65127</comment>
        <translation>金盏花</translation>
    </message>
    <message>
        <source>Roses</source>
        <comment>65128</comment>
        <translation>玫瑰</translation>
    </message>
    <message>
        <source>Plaiting 01</source>
        <comment>65129</comment>
        <translation>编织 01</translation>
    </message>
    <message>
        <source>Plaiting 02</source>
        <comment>65130</comment>
        <translation>编织 02</translation>
    </message>
    <message>
        <source>Stars</source>
        <comment>65131</comment>
        <translation>星星</translation>
    </message>
    <message>
        <source>Clouds 01</source>
        <comment>65132</comment>
        <translation>云彩 01</translation>
    </message>
    <message>
        <source>Clouds 02</source>
        <comment>65133</comment>
        <translation>云彩 02</translation>
    </message>
    <message>
        <source>Red moon desert</source>
        <comment>65134</comment>
        <translation>红月沙漠</translation>
    </message>
    <message>
        <source>Beach</source>
        <comment>65135</comment>
        <translation>海滩</translation>
    </message>
    <message>
        <source>Classic 1</source>
        <comment>65136</comment>
        <translation>经典 1</translation>
    </message>
    <message>
        <source>Classic 2</source>
        <comment>65137</comment>
        <translation>经典 2</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>65138</comment>
        <translation>经典</translation>
    </message>
    <message>
        <source>Famous pictures</source>
        <comment>65139</comment>
        <translation>名画</translation>
    </message>
    <message>
        <source>Children</source>
        <comment>65140</comment>
        <translation>儿童</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>65141</comment>
        <translation>花卉</translation>
    </message>
    <message>
        <source>Geometric</source>
        <comment>65142</comment>
        <translation>几何</translation>
    </message>
    <message>
        <source>Animal</source>
        <comment>65143</comment>
        <translation>动物</translation>
    </message>
    <message>
        <source>Classic blue</source>
        <comment>65144</comment>
        <translation>经典蓝</translation>
    </message>
    <message>
        <source>Classic red</source>
        <comment>65145</comment>
        <translation>经典红</translation>
    </message>
    <message>
        <source>Classic orange</source>
        <comment>65146</comment>
        <translation>经典橙</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>65147</comment>
        <translation>太阳</translation>
    </message>
    <message>
        <source>Mondrian</source>
        <comment>65148</comment>
        <translation>蒙德里安</translation>
    </message>
    <message>
        <source>Kandinsky</source>
        <comment>65149</comment>
        <translation>康定斯基</translation>
    </message>
    <message>
        <source>Seurat</source>
        <comment>65150</comment>
        <translation>修拉</translation>
    </message>
    <message>
        <source>Van Gogh</source>
        <comment>65151</comment>
        <translation>梵高</translation>
    </message>
    <message>
        <source>Colors</source>
        <comment>65152</comment>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Nature</source>
        <comment>65153</comment>
        <translation>自然</translation>
    </message>
    <message>
        <source>Wood</source>
        <comment>65154</comment>
        <translation>木纹</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>65156</comment>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>65157</comment>
        <translation>绿色</translation>
    </message>
    <message>
        <source>Navy</source>
        <comment>65158</comment>
        <translation>海军蓝</translation>
    </message>
    <message>
        <source>Olive</source>
        <comment>65159</comment>
        <translation>橄榄绿</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>65160</comment>
        <translation>青色</translation>
    </message>
    <message>
        <source>Clouds</source>
        <comment>65161</comment>
        <translation>云彩</translation>
    </message>
    <message>
        <source>Water</source>
        <comment>65162</comment>
        <translation>水</translation>
    </message>
    <message>
        <source>Meadow</source>
        <comment>65163</comment>
        <translation>草地</translation>
    </message>
    <message>
        <source>Dark brown</source>
        <comment>65164</comment>
        <translation>深棕色</translation>
    </message>
    <message>
        <source>Light brown</source>
        <comment>65165</comment>
        <translation>浅棕色</translation>
    </message>
    <message>
        <source>Parquet</source>
        <comment>65166</comment>
        <translation>拼花地板</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>65167</comment>
        <translation>默认</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>65168</comment>
        <translation>日期</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>65169</comment>
        <translation>得分</translation>
    </message>
    <message>
        <source>Overall Game</source>
        <comment>65170</comment>
        <translation>自由游戏</translation>
    </message>
    <message>
        <source>15 Minutes Challenge</source>
        <comment>65171</comment>
        <translation>15 分钟挑战</translation>
    </message>
    <message>
        <source>30 Minutes Challenge</source>
        <comment>65172</comment>
        <translation>30 分钟挑战</translation>
    </message>
    <message>
        <source>60 Minutes Challenge</source>
        <comment>65173</comment>
        <translation>60 分钟挑战</translation>
    </message>
    <message>
        <source>120 Minutes Challenge</source>
        <comment>65174</comment>
        <translation>120 分钟挑战</translation>
    </message>
    <message>
        <source>Net Challenge</source>
        <comment>65175</comment>
        <translation>网络挑战</translation>
    </message>
    <message>
        <source>General</source>
        <comment>65179</comment>
        <translation>常规</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <comment>65180</comment>
        <translation>背景</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>65181</comment>
        <translation>牌面</translation>
    </message>
    <message>
        <source>Decks</source>
        <comment>65182</comment>
        <translation>牌背</translation>
    </message>
    <message>
        <source>Sounds</source>
        <comment>65183</comment>
        <translation>声音</translation>
    </message>
    <message>
        <source>Players: %s .VS. %s</source>
        <comment>65184</comment>
        <translation>玩家：%s 对 %s</translation>
    </message>
    <message>
        <source>Rounds: %d</source>
        <comment>65185</comment>
        <translation>回合数：%d</translation>
    </message>
    <message>
        <source>%s wins: %d</source>
        <comment>65186</comment>
        <translation>%s 获胜：%d</translation>
    </message>
    <message>
        <source>The winner is: %s</source>
        <comment>65187</comment>
        <translation>获胜者：%s</translation>
    </message>
    <message>
        <source>Deck: %s</source>
        <comment>65188</comment>
        <translation>牌组：%s</translation>
    </message>
    <message>
        <source>No winner</source>
        <comment>65189</comment>
        <translation>没有获胜者</translation>
    </message>
    <message>
        <source>Every player use one deck</source>
        <comment>65190</comment>
        <translation>每位玩家各用一副牌</translation>
    </message>
    <message>
        <source>Both player use one deck</source>
        <comment>65191</comment>
        <translation>两位玩家共用一副牌</translation>
    </message>
    <message>
        <source>Time out: %d seconds</source>
        <comment>65192</comment>
        <translation>时限：%d 秒</translation>
    </message>
    <message>
        <source>Time out: Not limited</source>
        <comment>65193</comment>
        <translation>时限：不限</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>65194</comment>
        <translation>应用(&amp;A)</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>65195</comment>
        <translation>#</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>65196</comment>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>65197</comment>
        <translation>用时</translation>
    </message>
    <message>
        <source>Win</source>
        <comment>65198</comment>
        <translation>赢</translation>
    </message>
    <message>
        <source>Lose</source>
        <comment>65199</comment>
        <translation>输</translation>
    </message>
    <message>
        <source>Copyright _ 2025 %s</source>
        <comment>65200</comment>
        <translation>版权所有 _ 2025 %s</translation>
    </message>
    <message>
        <source>Some rights reserved: GNU GPL 3.0 or later.</source>
        <comment>65202</comment>
        <translation>保留部分权利：GNU GPL 3.0 或更高版本。</translation>
    </message>
    <message>
        <source>Game type: %s</source>
        <comment>65205</comment>
        <translation>游戏类型：%s</translation>
    </message>
    <message>
        <source>Player: %s</source>
        <comment>65206</comment>
        <translation>玩家：%s</translation>
    </message>
    <message>
        <source>Time used: %.2d:%.2d:%.2d</source>
        <comment>65207</comment>
        <translation>用时：%.2d:%.2d:%.2d</translation>
    </message>
    <message>
        <source>Puzzles played: %d</source>
        <comment>65208</comment>
        <translation>已玩牌局：%d</translation>
    </message>
    <message>
        <source>Wins: %d</source>
        <comment>65209</comment>
        <translation>赢局：%d</translation>
    </message>
    <message>
        <source>Win rate: %5.2f%%</source>
        <comment>65210</comment>
        <translation>胜率：%5.2f%%</translation>
    </message>
    <message>
        <source>Puzzles per minute: %.2f</source>
        <comment>65211</comment>
        <translation>每分钟牌局：%.2f</translation>
    </message>
    <message>
        <source>Score: %d</source>
        <comment>65212</comment>
        <translation>得分：%d</translation>
    </message>
    <message>
        <source>Total wins: %d</source>
        <comment>65214</comment>
        <translation>总赢局：%d</translation>
    </message>
    <message>
        <source>Average win rate: %5.2f%%</source>
        <comment>65215</comment>
        <translation>平均胜率：%5.2f%%</translation>
    </message>
    <message>
        <source>Congratulation!</source>
        <comment>65216</comment>
        <translation>恭喜！</translation>
    </message>
    <message>
        <source>Start a new %s</source>
        <comment>65217</comment>
        <translation>开始新游戏：%s</translation>
    </message>
    <message>
        <source>%d puzzle(s)</source>
        <comment>65218</comment>
        <translation>%d 局</translation>
    </message>
    <message>
        <source>Zentorix Game (*.vtx)|*.vtx</source>
        <comment>65219</comment>
        <translation>Zentorix 游戏 (*.vtx)|*.vtx</translation>
    </message>
    <message>
        <source>vtx</source>
        <comment>65220</comment>
        <translation>vtx</translation>
    </message>
    <message>
        <source>The active game is not saved, save it now?</source>
        <comment>65221</comment>
        <translation>当前游戏尚未保存，现在保存吗？</translation>
    </message>
    <message>
        <source>Do you want to end the game?</source>
        <comment>65222</comment>
        <translation>要结束游戏吗？</translation>
    </message>
    <message>
        <source>Win/Lose:</source>
        <comment>65230</comment>
        <translation>赢/输：</translation>
    </message>
    <message>
        <source>Version %d.%d</source>
        <comment>65231</comment>
        <translation>版本 %d.%d</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <comment>65240</comment>
        <translation>匿名</translation>
    </message>
    <message>
        <source>Zentorix - %s [%s]</source>
        <comment>65241</comment>
        <translation>Zentorix - %s [%s]</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>65244</comment>
        <translation>重置(&amp;R)</translation>
    </message>
    <message>
        <source>Player name</source>
        <comment>65245</comment>
        <translation>玩家姓名</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <comment>65246</comment>
        <translation>请输入你的名字：</translation>
    </message>
    <message>
        <source>You have got the high score for<byte value="xd"/>
%s!</source>
        <comment>65247</comment>
        <translation>你创造了高分纪录：<byte value="xd"/>
%s！</translation>
    </message>
    <message>
        <source>File: %s is not a game data file!</source>
        <comment>65041</comment>
        <translation>文件 %s 不是游戏数据文件！</translation>
    </message>
    <message>
        <source>Now click the 3rd or the 10th RECTANGLE BOX to set parentheses...</source>
        <comment>65056</comment>
        <translation>现在请单击第 3 个或第 10 个长方形格子来添加括号……</translation>
    </message>
    <message>
        <source>Total puzzles played: %d</source>
        <comment>65213</comment>
        <translation>总牌局：%d</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>65229</comment>
        <translation>时间：</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>Time %1, won %2, lost %3, score %4</source>
        <translation>时间 %1，赢 %2，输 %3，得分 %4</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>时间到。</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left.</source>
        <translation>
            <numerusform>还剩 %n 分钟。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left.</source>
        <translation>
            <numerusform>还剩 %n 秒。</numerusform>
        </translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>赢了：%1</translation>
    </message>
    <message numerus="yes">
        <source>Lost: %n solution(s).</source>
        <translation>
            <numerusform>输了：共有 %n 种解法。</numerusform>
        </translation>
    </message>
    <message>
        <source>No solution: right.</source>
        <translation>无解：正确。</translation>
    </message>
    <message numerus="yes">
        <source>No solution: wrong, %n solution(s).</source>
        <translation>
            <numerusform>无解：错误，共有 %n 种解法。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Given up: %n solution(s).</source>
        <translation>
            <numerusform>已放弃：共有 %n 种解法。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardKeys</name>
    <message>
        <source>ace</source>
        <translation>A</translation>
    </message>
    <message>
        <source>two</source>
        <translation>2</translation>
    </message>
    <message>
        <source>three</source>
        <translation>3</translation>
    </message>
    <message>
        <source>four</source>
        <translation>4</translation>
    </message>
    <message>
        <source>five</source>
        <translation>5</translation>
    </message>
    <message>
        <source>six</source>
        <translation>6</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>7</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>8</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>9</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>10</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>J</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>Q</translation>
    </message>
    <message>
        <source>king</source>
        <translation>K</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>梅花 %1</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>方块 %1</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>红桃 %1</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>黑桃 %1</translation>
    </message>
    <message>
        <source>card of value %1</source>
        <translation>点数为 %1 的牌</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>背面朝上</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>第 %1 张牌：%2</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>加</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>减</translation>
    </message>
    <message>
        <source>times</source>
        <translation>乘</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>除以</translation>
    </message>
    <message>
        <source>Operator %1: %2</source>
        <translation>第 %1 个运算符：%2</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>未设置</translation>
    </message>
    <message>
        <source>Left, Right or Tab: next box; Backspace: undo; Ctrl+Backspace: clear the board</source>
        <translation>左/右方向键或 Tab：下一个格子；退格键：撤销；Ctrl+退格键：清空牌桌</translation>
    </message>
    <message>
        <source>Click, Space or %1: select; a second card swaps</source>
        <translation>单击、空格键或 %1：选中；再选一张牌即可交换</translation>
    </message>
    <message>
        <source>Click or Space: next sign; + - * / (or x): set the sign; ? or Delete: clear</source>
        <translation>单击或空格键：下一个符号；+ - * /（或 x）：设置符号；? 或 Delete：清除</translation>
    </message>
    <message>
        <source>Click, Space, ( or ): switch the pair</source>
        <translation>单击、空格键、( 或 )：切换这对括号</translation>
    </message>
    <message>
        <source>Opening parenthesis, cards %1 to %2</source>
        <translation>左括号，第 %1 到第 %2 张牌</translation>
    </message>
    <message>
        <source>Closing parenthesis, cards %1 to %2</source>
        <translation>右括号，第 %1 到第 %2 张牌</translation>
    </message>
</context>
<context>
    <name>TCreditsText</name>
    <message>
        <source>Zentorix - credits for the pictures and sounds</source>
        <translation>Zentorix——图片与声音的致谢</translation>
    </message>
    <message>
        <source>Zentorix is free software under the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Zentorix 是自由软件，依据 GNU 通用公共许可证第 3 版或（由您选择）任何更新的版本发布。</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>牌面</translation>
    </message>
    <message>
        <source>The three card-face sets are rendered at build time from free SVG card decks shipped by Debian. Authors and licences are as given in the Debian packages&apos; copyright files (/usr/share/doc/&lt;package&gt;/copyright).</source>
        <translation>三套牌面在构建时由 Debian 提供的自由 SVG 纸牌绘制而成。作者与许可证按 Debian 软件包的版权文件（/usr/share/doc/&lt;软件包&gt;/copyright）所载列出。</translation>
    </message>
    <message>
        <source>The copyright file lists these holders for the files carddecks/svg-standard/* together with other files.</source>
        <translation>版权文件将这些权利人与其他文件一并列为 carddecks/svg-standard/* 文件的权利人。</translation>
    </message>
    <message>
        <source>The copyright file&apos;s entry for all files not listed otherwise. The same deck&apos;s faces also appear on the About picture and in the help pages&apos; picture of the board.</source>
        <translation>版权文件中适用于所有未另行列出文件的条目。同一副牌的牌面也出现在“关于”图片和帮助页面的牌桌图片中。</translation>
    </message>
    <message>
        <source>The copyright file&apos;s entry &quot;Files: *&quot; of aisleriot. The deck file itself names its author: &quot;SVG-cards 2.0, Copyright (C) 2005 David Bellot&quot;, under the GNU Lesser General Public License version 3 or later.</source>
        <translation>aisleriot 版权文件中的“Files: *”条目。该牌组文件本身注明了作者：“SVG-cards 2.0, Copyright (C) 2005 David Bellot”，依据 GNU 宽通用公共许可证第 3 版或更新版本发布。</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>其他一切</translation>
    </message>
    <message>
        <source>Zentorix&apos;s own work</source>
        <translation>Zentorix 自有作品</translation>
    </message>
    <message>
        <source>the card backs, background tiles, table, toolbar and About pictures, icons, the nine sounds and the help pages</source>
        <translation>牌背、背景图块、牌桌、工具栏和“关于”图片、图标、九种声音以及帮助页面</translation>
    </message>
    <message>
        <source>Drawn and synthesised by the generator programs in the source folder resources/. The five &quot;Famous pictures&quot; card backs are our own small drawings in the manner of Piet Mondrian, Georges Seurat, Vincent van Gogh, Wassily Kandinsky and Gustav Klimt; they copy no painting.</source>
        <translation>由源代码文件夹 resources/ 中的生成程序绘制与合成。五款“名画”牌背是我们自己仿照 Piet Mondrian、Georges Seurat、Vincent van Gogh、Wassily Kandinsky 和 Gustav Klimt 的风格所作的小画，并未临摹任何画作。</translation>
    </message>
</context>
<context>
    <name>TDeals</name>
    <message>
        <source>Deal %1, packs: %2</source>
        <translation>牌局 %1，%2 副牌</translation>
    </message>
    <message>
        <source>Daily deal %1</source>
        <translation>每日牌局 %1</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <translation>%1（练习）</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Practice: solvable hands only</source>
        <translation>练习：只发有解的牌</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>无解</translation>
    </message>
    <message>
        <source>Practice with hints: grades %1 to %2</source>
        <translation>带提示的练习：难度 %1 至 %2</translation>
    </message>
    <message>
        <source>Practice: grades %1 to %2</source>
        <translation>练习：难度 %1 至 %2</translation>
    </message>
    <message>
        <source>Practice with hints: solvable hands only</source>
        <translation>带提示的练习：只发有解的牌</translation>
    </message>
    <message>
        <source>Practice: hints taken</source>
        <translation>练习：使用了提示</translation>
    </message>
    <message>
        <source>Game information</source>
        <translation>游戏信息</translation>
    </message>
</context>
<context>
    <name>TFormPlayer</name>
    <message>
        <source>Player name</source>
        <translation>玩家姓名</translation>
    </message>
</context>
<context>
    <name>TFormScores</name>
    <message>
        <source>Hi-Scores</source>
        <translation>高分榜</translation>
    </message>
</context>
<context>
    <name>TReadoutWidget</name>
    <message>
        <source>Score:</source>
        <translation>得分：</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>About Zentorix</source>
        <translation>关于 Zentorix</translation>
    </message>
    <message>
        <source>C&amp;redits...</source>
        <translation>鸣谢(&amp;R)...</translation>
    </message>
    <message>
        <source>The 24 card puzzle</source>
        <translation>24 点纸牌游戏</translation>
    </message>
</context>
<context>
    <name>TTutorialFeature</name>
    <message>
        <source>Press F4 (Game, Start) to deal the cards.</source>
        <translation>按 F4（游戏，开始）发牌。</translation>
    </message>
    <message>
        <source>Swap the third and the fourth card.</source>
        <translation>交换第三张和第四张牌。</translation>
    </message>
    <message>
        <source>Swap the first and the third card.</source>
        <translation>交换第一张和第三张牌。</translation>
    </message>
    <message>
        <source>Set the first operator to ×.</source>
        <translation>把第一个运算符设为 ×。</translation>
    </message>
    <message>
        <source>Set the second and the third operator to −.</source>
        <translation>把第二个和第三个运算符设为 −。</translation>
    </message>
    <message>
        <source>Switch on the parentheses around the third and the fourth card.</source>
        <translation>给第三张和第四张牌加上括号。</translation>
    </message>
    <message>
        <source>Switch on the parentheses around the second, third and fourth card.</source>
        <translation>给第二、第三和第四张牌加上括号。</translation>
    </message>
    <message>
        <source>Make (6 + 2) × 3 × 1 on the board: it must come to 24.</source>
        <translation>在牌桌上摆出 (6 + 2) × 3 × 1：结果必须是 24。</translation>
    </message>
    <message>
        <source>Still to do: %1</source>
        <translation>还需完成：%1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The &quot;24&quot; card puzzle: make 24 from the values of four cards with + - * / and parentheses.</source>
        <translation>“24 点”纸牌游戏：用 + - * / 和括号把四张牌的点数算成 24。</translation>
    </message>
    <message>
        <source>A saved game (*.vtx) to open.</source>
        <translation>要打开的游戏存档 (*.vtx)。</translation>
    </message>
    <message>
        <source>%1: only one saved game can be opened; got &quot;%2&quot;.
</source>
        <translation>%1：只能打开一个游戏存档；收到的是“%2”。
</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.
</source>
        <translation>请运行“%1 --help”了解更多信息。
</translation>
    </message>
    <message>
        <source>Play the numbered deal N (1 to 2147483647): the same hands in the same order for everyone who plays it.</source>
        <translation>玩编号为 N（1 至 2147483647）的牌局：每个玩这一局的人都会以相同顺序拿到相同的牌。</translation>
    </message>
    <message>
        <source>The packs (1 to 5) of the numbered deal&apos;s shoe; the number of packs is part of the deal. Default: the &quot;Decks&quot; setting.</source>
        <translation>编号牌局发牌盒中的牌副数（1 至 5）；牌副数是牌局的一部分。默认：&quot;Decks&quot; 设置。</translation>
    </message>
    <message>
        <source>%1: --deal needs a number from 1 to 2147483647.
</source>
        <translation>%1：--deal 需要 1 至 2147483647 之间的数字。
</translation>
    </message>
    <message>
        <source>%1: --packs needs a number from 1 to 5.
</source>
        <translation>%1：--packs 需要 1 至 5 之间的数字。
</translation>
    </message>
    <message>
        <source>%1: a saved game and a deal cannot both be opened.
</source>
        <translation>%1：不能同时打开已保存的游戏和编号牌局。
</translation>
    </message>
</context>
<context>
    <name>zx::control::THelpWindow</name>
    <message>
        <source>Zentorix Help</source>
        <translation>Zentorix 帮助</translation>
    </message>
</context>
<context>
    <name>zx::table::TDailySummaryDialog</name>
    <message>
        <source>Today&apos;s Deal</source>
        <translation>今日牌局</translation>
    </message>
    <message>
        <source>Daily deal of %1</source>
        <translation>%1 的每日牌局</translation>
    </message>
    <message>
        <source>Hands won: %1 of %2</source>
        <translation>赢得的牌：%1 / %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>用时：%1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>Played before: practice, not recorded.</source>
        <translation>已经玩过：作为练习，不记录成绩。</translation>
    </message>
    <message>
        <source>Daily streak: %1</source>
        <translation>连续天数：%1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
</context>
<context>
    <name>zx::table::TDealsFeature</name>
    <message>
        <source>Today&apos;s deal needs the computer&apos;s date, which is before 2000-01-01.</source>
        <translation>今日牌局取决于电脑的日期，而该日期早于 2000-01-01。</translation>
    </message>
</context>
<context>
    <name>zx::table::TFormMain</name>
    <message>
        <source>Zentorix was ended while a game was not saved. The game was kept in &quot;%1&quot;.

Do you want to open it now?</source>
        <translation>Zentorix 上次退出时有一局游戏尚未保存，该游戏已保留在“%1”中。

现在打开吗？</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>游戏(&amp;G)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>新游戏(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>开始(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>暂停(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Hi-Scores...</source>
        <translation>高分榜(&amp;H)...</translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <translation>高分榜</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>停止(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Send to World</source>
        <translation>发布到世界排行(&amp;W)</translation>
    </message>
    <message>
        <source>Game &amp;Information...</source>
        <translation>游戏信息(&amp;I)...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>选项(&amp;P)...</translation>
    </message>
    <message>
        <source>Preferences...|Select background, card image, deck image and config program options</source>
        <translation>选项...|选择背景、牌面、牌背并设置程序选项</translation>
    </message>
    <message>
        <source>&amp;Review...</source>
        <translation>复盘(&amp;R)...</translation>
    </message>
    <message>
        <source>Review|Review the played puzzles</source>
        <translation>复盘|回顾已玩过的牌局</translation>
    </message>
    <message>
        <source>&amp;Select Player...</source>
        <translation>选择玩家(&amp;S)...</translation>
    </message>
    <message>
        <source>Select player|Select a player from the saved players list</source>
        <translation>选择玩家|从已保存的玩家列表中选择玩家</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Languages|Select program language</source>
        <translation>语言|选择程序语言</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>游戏规则(&amp;R)</translation>
    </message>
    <message>
        <source>Game rules|Displays help of game rule</source>
        <translation>游戏规则|显示游戏规则的帮助</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>目录(&amp;C)</translation>
    </message>
    <message>
        <source>Help Contents|Displays the table of contents for the online documentation</source>
        <translation>帮助目录|显示帮助文档的目录</translation>
    </message>
    <message>
        <source>Start &amp;Tutorial...</source>
        <translation>开始教程(&amp;T)...</translation>
    </message>
    <message>
        <source>How to play...|Start the tutorial to show how to play the game</source>
        <translation>怎样玩...|启动教程，学习怎样玩这个游戏</translation>
    </message>
    <message>
        <source>Zentorix On the &amp;Web...</source>
        <translation>Zentorix 网站(&amp;W)...</translation>
    </message>
    <message>
        <source>Vorlatex website|Visit the vorlatex website</source>
        <translation>Vorlatex 网站|访问 Vorlatex 网站</translation>
    </message>
    <message>
        <source>&amp;Send Mail...</source>
        <translation>发送邮件(&amp;S)...</translation>
    </message>
    <message>
        <source>Send mail|Send mail to the author</source>
        <translation>发送邮件|给作者发送邮件</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>About|About this application</source>
        <translation>关于|关于本程序</translation>
    </message>
    <message>
        <source>First|Show the first solution</source>
        <translation>第一个|显示第一个解法</translation>
    </message>
    <message>
        <source>Previous|Show the previous solution</source>
        <translation>上一个|显示上一个解法</translation>
    </message>
    <message>
        <source>Next|Show the next solution</source>
        <translation>下一个|显示下一个解法</translation>
    </message>
    <message>
        <source>Last|Show the last solution</source>
        <translation>最后一个|显示最后一个解法</translation>
    </message>
    <message>
        <source>First|Goto the first step of tutorial</source>
        <translation>第一步|转到教程的第一步</translation>
    </message>
    <message>
        <source>Previous|Goto the previous step of tutorial</source>
        <translation>上一步|转到教程的上一步</translation>
    </message>
    <message>
        <source>Next|Goto the next step of tutorial</source>
        <translation>下一步|转到教程的下一步</translation>
    </message>
    <message>
        <source>Last|Goto the last step of tutorial</source>
        <translation>最后一步|转到教程的最后一步</translation>
    </message>
    <message>
        <source>Replay|Repeat the current step of tutorial</source>
        <translation>重播|重播教程的当前步骤</translation>
    </message>
    <message>
        <source>Close|Close tutorial</source>
        <translation>关闭|关闭教程</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>发牌(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;No Solution</source>
        <translation>无解(&amp;N)</translation>
    </message>
    <message>
        <source>No hand with a solution can be dealt.</source>
        <translation>无法再发出有解的一手牌。</translation>
    </message>
    <message>
        <source>No solution.</source>
        <translation>无解。</translation>
    </message>
    <message>
        <source>Give up.</source>
        <translation>放弃。</translation>
    </message>
    <message>
        <source>Your answer is: %1</source>
        <translation>你的答案：%1</translation>
    </message>
    <message>
        <source>Difficulty: %1 of 5</source>
        <translation>难度：%1 / 5</translation>
    </message>
    <message>
        <source>No solution for these 4 cards!</source>
        <translation>这 4 张牌无解！</translation>
    </message>
    <message numerus="yes">
        <source>%n solution(s) for these 4 cards!</source>
        <translation>
            <numerusform>这 4 张牌共有 %n 种解法！</numerusform>
        </translation>
    </message>
    <message>
        <source>The solutions of this hand cannot be shown.
%1</source>
        <translation>无法显示这手牌的解法。
%1</translation>
    </message>
    <message>
        <source>Zentorix cannot start: the picture module &quot;%1&quot; could not be loaded.
%2</source>
        <translation>Zentorix 无法启动：无法载入图片模块“%1”。
%2</translation>
    </message>
    <message>
        <source>Zentorix cannot start: %1</source>
        <translation>Zentorix 无法启动：%1</translation>
    </message>
    <message>
        <source>Numbered &amp;Deal...</source>
        <translation>编号牌局(&amp;D)...</translation>
    </message>
    <message>
        <source>Numbered deal|Play a deal by its number: the same hands for everyone who plays that number</source>
        <translation>编号牌局|按编号玩一局：玩这个编号的每个人都拿到相同的牌</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Deal</source>
        <translation>今日牌局(&amp;T)</translation>
    </message>
    <message>
        <source>Today&apos;s deal|Ten hands of today, the same for every player, two easy, five middle, three hard</source>
        <translation>今日牌局|今天的十手牌，所有玩家相同：两手简单、五手中等、三手困难</translation>
    </message>
    <message>
        <source>Hi&amp;nt</source>
        <translation>提示(&amp;N)</translation>
    </message>
    <message>
        <source>Hint|Which cards to combine first, then the first step, then the whole solution (the game becomes practice)</source>
        <translation>提示|先提示先组合哪两张牌，再提示第一步运算，最后给出完整解法（本局变为练习）</translation>
    </message>
    <message>
        <source>Give &amp;up</source>
        <translation>放弃(&amp;U)</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>统计(&amp;A)...</translation>
    </message>
    <message>
        <source>Statistics|Charts of every hand played: win rate, times per grade, streaks</source>
        <translation>统计|所有已玩牌局的图表：胜率、各难度用时、连胜</translation>
    </message>
    <message>
        <source>Hint: these four cards have no solution.</source>
        <translation>提示：这四张牌无解。</translation>
    </message>
    <message>
        <source>Hint: combine %1 and %2 first.</source>
        <translation>提示：先把 %1 和 %2 组合起来。</translation>
    </message>
    <message>
        <source>Hint: start with %1.</source>
        <translation>提示：先算 %1。</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>提示：%1</translation>
    </message>
    <message>
        <source>No solution — %1 of 5</source>
        <translation>无解 — 难度 %1 / 5</translation>
    </message>
    <message>
        <source>This seems to be the first time you run Zentorix. Do you want to start the tutorial?</source>
        <translation>看来你是第一次运行 Zentorix，要开始教程吗？</translation>
    </message>
    <message>
        <source>Time is up!

Hands played: %1
Wins: %2
Score: %3</source>
        <translation>时间到！

已玩牌局：%1
胜局：%2
得分：%3</translation>
    </message>
    <message>
        <source>Place %1 in the hi-score table</source>
        <translation>高分榜第 %1 名</translation>
    </message>
    <message>
        <source>There is no room for the hi-score file:
%1

You can play, but hi-scores cannot be kept until there is room.</source>
        <translation>没有空间存放高分榜文件：
%1

您可以继续游戏，但在腾出空间之前无法保存高分榜。</translation>
    </message>
    <message>
        <source>The hi-score file cannot be used:
%1

You can play, but hi-scores cannot be kept.</source>
        <translation>无法使用高分榜文件：
%1

您可以继续游戏，但无法保存高分榜。</translation>
    </message>
    <message>
        <source>the options and the totals of this session</source>
        <translation>本次的选项和累计统计</translation>
    </message>
    <message>
        <source>the sound choices</source>
        <translation>声音设置</translation>
    </message>
    <message>
        <source>the list of recent games</source>
        <translation>最近打开的游戏列表</translation>
    </message>
    <message>
        <source>Zentorix could not save your settings:
%1

Not kept: %2.</source>
        <translation>Zentorix 无法保存您的设置：
%1

未保存：%2。</translation>
    </message>
</context>
<context>
    <name>zx::table::TFormStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>玩家(&amp;P)：</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>时段(&amp;O)：</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>所有玩家</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>全部时间</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>最近 7 天</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>最近 30 天</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>最近 365 天</translation>
    </message>
    <message>
        <source>The ten hands that took longest</source>
        <translation>用时最长的十手牌</translation>
    </message>
    <message>
        <source>When</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>玩家</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>牌</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>难度</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Reset Player...</source>
        <translation>重置玩家(&amp;R)...</translation>
    </message>
    <message>
        <source>The statistics cannot be read: %1</source>
        <translation>无法读取统计：%1</translation>
    </message>
    <message>
        <source>Hands: %1    Won: %2 (%3%)    Current streak: %4    Best streak: %5</source>
        <translation>牌局：%1    胜：%2（%3%）    当前连胜：%4    最佳连胜：%5</translation>
    </message>
    <message>
        <source>Hands and win rate a day</source>
        <translation>每日牌局数与胜率</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>牌局</translation>
    </message>
    <message>
        <source>Win rate (%)</source>
        <translation>胜率（%）</translation>
    </message>
    <message>
        <source>Median seconds of solved hands by grade</source>
        <translation>按难度统计解出牌局的用时中位数（秒）</translation>
    </message>
    <message>
        <source>Players at 4nums.com</source>
        <translation>4nums.com 的玩家</translation>
    </message>
    <message>
        <source>Grade (1 easy, 5 hard)</source>
        <translation>难度（1 易，5 难）</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>已解出</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>答案错误</translation>
    </message>
    <message>
        <source>No solution, right</source>
        <translation>无解，正确</translation>
    </message>
    <message>
        <source>No solution, wrong</source>
        <translation>无解，错误</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>已放弃</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <translation>CSV 文件 (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1.</source>
        <translation>无法将统计写入 %1。</translation>
    </message>
    <message>
        <source>Delete every hand of %1 from the statistics? This cannot be undone.</source>
        <translation>要从统计中删除 %1 的所有牌局吗？此操作无法撤销。</translation>
    </message>
    <message>
        <source>The statistics of %1 could not be deleted.</source>
        <translation>无法删除 %1 的统计。</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>匿名</translation>
    </message>
</context>
<context>
    <name>zx::table::TNumberedDealDialog</name>
    <message>
        <source>Numbered Deal</source>
        <translation>编号牌局</translation>
    </message>
    <message>
        <source>The same number and packs deal the same hands in the same order on every computer. Give a friend the number to play the same game.</source>
        <translation>相同的编号和牌副数在每台电脑上都会以相同顺序发出相同的牌。把编号告诉朋友，就能玩同一局。</translation>
    </message>
    <message>
        <source>Deal &amp;number:</source>
        <translation>牌局编号(&amp;N)：</translation>
    </message>
    <message>
        <source>&amp;Packs:</source>
        <translation>牌副数(&amp;P)：</translation>
    </message>
</context>
<context>
    <name>zx::table::TStatisticsFeature</name>
    <message>
        <source>Your median, grade %1: no solved hand yet</source>
        <translation>你的中位数，难度 %1：尚无解出的牌</translation>
    </message>
    <message>
        <source>Your median, grade %1: %2 s</source>
        <translation>你的中位数，难度 %1：%2 秒</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1 is missing.</source>
        <translation>无法显示统计：缺少 %1。</translation>
    </message>
</context>
<context>
    <name>zx::table::TStatisticsHost</name>
    <message>
        <source>The statistics file %1 could not be read. It was moved to %2 and a new one was started.</source>
        <translation>无法读取统计文件 %1。它已被移到 %2，并已新建一个统计文件。</translation>
    </message>
</context>
<context>
    <name>zx::ui::TCreditsForm</name>
    <message>
        <source>Package</source>
        <translation>软件包</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>版权</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>许可证</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>鸣谢</translation>
    </message>
</context>
<context>
    <name>zx::ui::TFormOptions</name>
    <message>
        <source>Preferences</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>&amp;Fade background</source>
        <translation>背景淡化(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Random backgrounds</source>
        <translation>随机背景(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Random cards</source>
        <translation>随机牌面(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Random decks</source>
        <translation>随机牌背(&amp;R)</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>游戏</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>启动</translation>
    </message>
    <message>
        <source>&amp;Show Hint on Toolbar</source>
        <translation>在工具栏上显示提示(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Flat Button</source>
        <translation>平面按钮(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Decks:</source>
        <translation>牌副数(&amp;D)：</translation>
    </message>
    <message>
        <source>Deal &amp;Cards automatically</source>
        <translation>自动发牌(&amp;C)</translation>
    </message>
    <message>
        <source>Display &amp;Expression</source>
        <translation>显示算式(&amp;E)</translation>
    </message>
    <message>
        <source>F&amp;ont</source>
        <translation>字体(&amp;O)</translation>
    </message>
    <message>
        <source>Co&amp;lour</source>
        <translation>颜色(&amp;L)</translation>
    </message>
    <message>
        <source>S&amp;how Splash Screen on Startup</source>
        <translation>启动时显示启动画面(&amp;H)</translation>
    </message>
    <message>
        <source>Deal only sol&amp;vable hands (practice, no hi-scores)</source>
        <translation>只发有解的牌（练习，不计入高分榜）(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Disable this sound</source>
        <translation>禁用此声音(&amp;D)</translation>
    </message>
    <message>
        <source>Disable a&amp;ll sounds</source>
        <translation>禁用所有声音(&amp;L)</translation>
    </message>
    <message>
        <source>Click to play the sound</source>
        <translation>单击播放声音</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>播放(&amp;P)</translation>
    </message>
    <message>
        <source>Deal only hands of &amp;grades from</source>
        <translation>只发难度等级(&amp;G)从</translation>
    </message>
    <message>
        <source>to</source>
        <translation>到</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>无解</translation>
    </message>
</context>
<context>
    <name>zx::ui::TFormScores</name>
    <message>
        <source>Do you want to empty the hi-score table &quot;%1&quot;?
Its entries cannot be restored.</source>
        <translation>确定要清空高分榜“%1”吗？
清空后的记录无法恢复。</translation>
    </message>
</context>
</TS>
