<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>StringTable</name>
    <message>
        <source>Error occurred in loading game.<byte value="xd"/>
Error message: %s</source>
        <comment>65040</comment>
        <translation>Une erreur s&apos;est produite au chargement de la partie.<byte value="xd"/>
Message d&apos;erreur&#xa0;: %s</translation>
    </message>
    <message>
        <source>Expression...</source>
        <comment>65057</comment>
        <translation>L&apos;expression…</translation>
    </message>
    <message>
        <source>Now, the expression we got is 6*(2-(1-3)), and the result is 24!</source>
        <comment>65058</comment>
        <translation>L&apos;expression obtenue est 6*(2-(1-3)) et le résultat vaut 24&#xa0;!</translation>
    </message>
    <message>
        <source>Sometimes, there are more expressions for a hand of cards. For example: another expression for these 4 cards is (6+2)*3*1. 
Try to figure out this expression please...</source>
        <comment>65059</comment>
        <translation>Une main admet parfois plusieurs expressions. Par exemple, ces 4 cartes donnent aussi (6+2)*3*1. 
Essayez de former cette expression…</translation>
    </message>
    <message>
        <source>When you figure out the expression, please click the &quot;Ok&quot; button.</source>
        <comment>65060</comment>
        <translation>Une fois l&apos;expression formée, cliquez sur le bouton «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Please note...</source>
        <comment>65061</comment>
        <translation>À noter…</translation>
    </message>
    <message>
        <source>Sometimes there is probably no solution for a hand of cards. If so, the correct action is to click &quot;No solution&quot; button.</source>
        <comment>65062</comment>
        <translation>Il arrive qu&apos;une main n&apos;ait aucune solution. Dans ce cas, la bonne réponse est de cliquer sur «&#xa0;Sans solution&#xa0;».</translation>
    </message>
    <message>
        <source>Let&apos;s go...</source>
        <comment>65063</comment>
        <translation>C&apos;est parti…</translation>
    </message>
    <message>
        <source>Well, let&apos;s go to see how smart you are:)...
Good luck!</source>
        <comment>65064</comment>
        <translation>Alors, montrez-nous de quoi vous êtes capable&#xa0;:)…
Bonne chance&#xa0;!</translation>
    </message>
    <message>
        <source>English</source>
        <comment>65065</comment>
        <translation>Français</translation>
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
        <translation>Fichier %s introuvable&#xa0;!</translation>
    </message>
    <message>
        <source>Mathematical sign...</source>
        <comment>65072</comment>
        <translation>Signes de calcul…</translation>
    </message>
    <message>
        <source>Between the cards, there are 3 SQUARE BOXES. These are places to assign MATHEMATICAL SIGN &quot;+, -, *, /&quot;...</source>
        <comment>65073</comment>
        <translation>Entre les cartes se trouvent 3 CASES CARRÉES. C&apos;est là que se placent les SIGNES DE CALCUL «&#xa0;+, -, *, /&#xa0;»…</translation>
    </message>
    <message>
        <source>To assign mathematical sign, click the SQUARE BOXES please...</source>
        <comment>65074</comment>
        <translation>Pour placer un signe de calcul, cliquez sur une CASE CARRÉE…</translation>
    </message>
    <message>
        <source>With the first click, the PLUS SIGN &quot;+&quot; will be assigned. Click it again, the MINUS SIGN &quot;-&quot; will be assigned; then the MULTIPLICATION SIGN &quot;*&quot; and the DIVISION SIGN &quot;/&quot;...</source>
        <comment>65075</comment>
        <translation>Au premier clic, le signe PLUS «&#xa0;+&#xa0;» apparaît. Cliquez encore pour obtenir le signe MOINS «&#xa0;-&#xa0;», puis le signe MULTIPLIER «&#xa0;*&#xa0;» et le signe DIVISER «&#xa0;/&#xa0;»…</translation>
    </message>
    <message>
        <source>Now please assign the 1st MATHEMATICAL SIGN with MULTIPLICATION SIGN &quot;*&quot;...</source>
        <comment>65076</comment>
        <translation>Placez maintenant le signe MULTIPLIER «&#xa0;*&#xa0;» dans la 1re case de SIGNE…</translation>
    </message>
    <message>
        <source>Now please assign the 2nd and the 3rd with MINUS SIGN &quot;-&quot;...</source>
        <comment>65077</comment>
        <translation>Placez maintenant le signe MOINS «&#xa0;-&#xa0;» dans la 2e et la 3e case…</translation>
    </message>
    <message>
        <source>Parentheses...</source>
        <comment>65078</comment>
        <translation>Parenthèses…</translation>
    </message>
    <message>
        <source>Around the cards, you will find 10 RECTANGLE BOXES. These are places to assign PARENTHESES &quot;( )&quot;.</source>
        <comment>65079</comment>
        <translation>Autour des cartes se trouvent 10 CASES RECTANGULAIRES. C&apos;est là que se placent les PARENTHÈSES «&#xa0;( )&#xa0;».</translation>
    </message>
    <message>
        <source>The parentheses should be assigned in pairs. The link relationships of them are:
The 1st and the 8th...</source>
        <comment>65080</comment>
        <translation>Les parenthèses se placent par paires. Les cases vont ensemble ainsi&#xa0;:
la 1re et la 8e…</translation>
    </message>
    <message>
        <source>The 2nd and the 5th...</source>
        <comment>65082</comment>
        <translation>la 2e et la 5e…</translation>
    </message>
    <message>
        <source>The 3rd and the 10th...</source>
        <comment>65083</comment>
        <translation>la 3e et la 10e…</translation>
    </message>
    <message>
        <source>The 4th and the 7th...</source>
        <comment>65084</comment>
        <translation>la 4e et la 7e…</translation>
    </message>
    <message>
        <source>The 6th and the 9th...</source>
        <comment>65085</comment>
        <translation>la 6e et la 9e…</translation>
    </message>
    <message>
        <source>To assign the parentheses, click any one of the RECTANGLE BOXES pair please. To remove them, just click any one of them again...</source>
        <comment>65086</comment>
        <translation>Pour placer des parenthèses, cliquez sur l&apos;une des deux CASES RECTANGULAIRES d&apos;une paire. Pour les retirer, cliquez de nouveau sur l&apos;une d&apos;elles…</translation>
    </message>
    <message>
        <source>Now, click 6th or 9th RECTANGLE BOXES to assign parentheses please...</source>
        <comment>65087</comment>
        <translation>Cliquez maintenant sur la 6e ou la 9e CASE RECTANGULAIRE pour placer des parenthèses…</translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <comment>65088</comment>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>Enter Hi-Scores</source>
        <comment>65089</comment>
        <translation>Nouveau record</translation>
    </message>
    <message>
        <source>Count down</source>
        <comment>65090</comment>
        <translation>Compte à rebours</translation>
    </message>
    <message>
        <source>Time out</source>
        <comment>65091</comment>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Welcome...</source>
        <comment>65092</comment>
        <translation>Bienvenue…</translation>
    </message>
    <message>
        <source>Hello! Welcome to the Zentorix world.
This tutorial will show you how to play the game...</source>
        <comment>65093</comment>
        <translation>Bonjour&#xa0;! Bienvenue dans le monde de Zentorix.
Ce didacticiel vous montre comment jouer…</translation>
    </message>
    <message>
        <source>Game rules...</source>
        <comment>65094</comment>
        <translation>Règles du jeu…</translation>
    </message>
    <message>
        <source>Every round of the game, 4 cards will be dealt. Your mission is to form an arithmetic expression by using the number of these 4 cards along with the MATHEMATICAL SIGN &quot;+, -, *, /&quot; and (or) the PARENTHESES &quot;( )&quot;...</source>
        <comment>65095</comment>
        <translation>À chaque tour, 4 cartes sont distribuées. Votre mission&#xa0;: former une expression arithmétique avec les valeurs de ces 4 cartes, les SIGNES DE CALCUL «&#xa0;+, -, *, /&#xa0;» et, si besoin, les PARENTHÈSES «&#xa0;( )&#xa0;»…</translation>
    </message>
    <message>
        <source>All the 4 cards must be used to form expression, and each of them can be used only ONCE! And the result of the expression MUST be equal to 24 exactly!</source>
        <comment>65096</comment>
        <translation>Les 4 cartes doivent toutes être utilisées, chacune UNE SEULE FOIS&#xa0;! Et le résultat DOIT valoir exactement 24&#xa0;!</translation>
    </message>
    <message>
        <source>Cards...</source>
        <comment>65097</comment>
        <translation>Les cartes…</translation>
    </message>
    <message>
        <source>Now, please click the Start button or press &lt;F4&gt; to deal cards...</source>
        <comment>65098</comment>
        <translation>Cliquez maintenant sur le bouton «&#xa0;Démarrer&#xa0;» ou appuyez sur &lt;F4&gt; pour distribuer les cartes…</translation>
    </message>
    <message>
        <source>Each card counts its number: A stands for 1, J for 11, Q for 12 and K for 13, the other cards for the number they show. So the 4 cards dealt count 1, 2, 3 and 6...</source>
        <comment>65099</comment>
        <translation>Chaque carte vaut son nombre&#xa0;: l&apos;As (A) vaut 1, le Valet (J) 11, la Dame (Q) 12 et le Roi (K) 13, les autres cartes la valeur indiquée. Les 4 cartes distribuées valent donc 1, 2, 3 et 6…</translation>
    </message>
    <message>
        <source>Cards sequence...</source>
        <comment>65100</comment>
        <translation>Ordre des cartes…</translation>
    </message>
    <message>
        <source>To change the cards sequence, first click the card you want to change from (the card will be displayed invert after click), then click the card you want to change to.</source>
        <comment>65101</comment>
        <translation>Pour changer l&apos;ordre des cartes, cliquez d&apos;abord sur une carte (elle s&apos;affiche alors en négatif), puis sur la carte avec laquelle elle doit échanger sa place.</translation>
    </message>
    <message>
        <source>Now please change the DIAMOND 3 and SPADE 6...</source>
        <comment>65102</comment>
        <translation>Échangez maintenant le 3 DE CARREAU et le 6 DE PIQUE…</translation>
    </message>
    <message>
        <source>Now please change the HEART A and SPADE 6...</source>
        <comment>65103</comment>
        <translation>Échangez maintenant l&apos;AS DE CŒUR et le 6 DE PIQUE…</translation>
    </message>
    <message>
        <source>Hill</source>
        <comment>65104</comment>
        <translation>Colline</translation>
    </message>
    <message>
        <source>Lake</source>
        <comment>65105</comment>
        <translation>Lac</translation>
    </message>
    <message>
        <source>Mountains 01</source>
        <comment>65106</comment>
        <translation>Montagnes 01</translation>
    </message>
    <message>
        <source>Mountains 02</source>
        <comment>65107</comment>
        <translation>Montagnes 02</translation>
    </message>
    <message>
        <source>Sea</source>
        <comment>65108</comment>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Space walker</source>
        <comment>65109</comment>
        <translation>Astronaute</translation>
    </message>
    <message>
        <source>Horse</source>
        <comment>65110</comment>
        <translation>Cheval</translation>
    </message>
    <message>
        <source>Eagle</source>
        <comment>65111</comment>
        <translation>Aigle</translation>
    </message>
    <message>
        <source>Penguin</source>
        <comment>65112</comment>
        <translation>Manchot</translation>
    </message>
    <message>
        <source>Tropical fish 01</source>
        <comment>65113</comment>
        <translation>Poissons 01</translation>
    </message>
    <message>
        <source>Tropical fish 02</source>
        <comment>65114</comment>
        <translation>Poissons 02</translation>
    </message>
    <message>
        <source>Shuffle</source>
        <comment>65115</comment>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Deal</source>
        <comment>65116</comment>
        <translation>Distribution</translation>
    </message>
    <message>
        <source>Switch cards</source>
        <comment>65117</comment>
        <translation>Échange de cartes</translation>
    </message>
    <message>
        <source>Win</source>
        <comment>65118</comment>
        <translation>Gagné</translation>
    </message>
    <message>
        <source>Lose</source>
        <comment>65119</comment>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Klimt</source>
        <comment>65120</comment>
        <translation>Klimt</translation>
    </message>
    <message>
        <source>Snowman</source>
        <comment>65121</comment>
        <translation>Bonhomme</translation>
    </message>
    <message>
        <source>Dragon</source>
        <comment>65122</comment>
        <translation>Dragon</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>65123</comment>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Teddy bear</source>
        <comment>65124</comment>
        <translation>Ours en peluche</translation>
    </message>
    <message>
        <source>Frog</source>
        <comment>65125</comment>
        <translation>Grenouille</translation>
    </message>
    <message>
        <source>Cars</source>
        <comment>65126</comment>
        <translation>Voitures</translation>
    </message>
    <message>
        <source>Marigold</source>
        <comment>65127</comment>
        <translation>Souci</translation>
    </message>
    <message>
        <source>Roses</source>
        <comment>65128</comment>
        <translation>Roses</translation>
    </message>
    <message>
        <source>Plaiting 01</source>
        <comment>65129</comment>
        <translation>Tressage 01</translation>
    </message>
    <message>
        <source>Plaiting 02</source>
        <comment>65130</comment>
        <translation>Tressage 02</translation>
    </message>
    <message>
        <source>Stars</source>
        <comment>65131</comment>
        <translation>Étoiles</translation>
    </message>
    <message>
        <source>Clouds 01</source>
        <comment>65132</comment>
        <translation>Nuages 01</translation>
    </message>
    <message>
        <source>Clouds 02</source>
        <comment>65133</comment>
        <translation>Nuages 02</translation>
    </message>
    <message>
        <source>Red moon desert</source>
        <comment>65134</comment>
        <translation>Lune rouge</translation>
    </message>
    <message>
        <source>Beach</source>
        <comment>65135</comment>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Classic 1</source>
        <comment>65136</comment>
        <translation>Classique 1</translation>
    </message>
    <message>
        <source>Classic 2</source>
        <comment>65137</comment>
        <translation>Classique 2</translation>
    </message>
    <message>
        <source>Classic</source>
        <comment>65138</comment>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Famous pictures</source>
        <comment>65139</comment>
        <translation>Tableaux célèbres</translation>
    </message>
    <message>
        <source>Children</source>
        <comment>65140</comment>
        <translation>Enfants</translation>
    </message>
    <message>
        <source>Flowers</source>
        <comment>65141</comment>
        <translation>Fleurs</translation>
    </message>
    <message>
        <source>Geometric</source>
        <comment>65142</comment>
        <translation>Géométrique</translation>
    </message>
    <message>
        <source>Animal</source>
        <comment>65143</comment>
        <translation>Animaux</translation>
    </message>
    <message>
        <source>Classic blue</source>
        <comment>65144</comment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Classic red</source>
        <comment>65145</comment>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Classic orange</source>
        <comment>65146</comment>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Sun</source>
        <comment>65147</comment>
        <translation>Soleil</translation>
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
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Nature</source>
        <comment>65153</comment>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Wood</source>
        <comment>65154</comment>
        <translation>Bois</translation>
    </message>
    <message>
        <source>Blue</source>
        <comment>65156</comment>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <comment>65157</comment>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Navy</source>
        <comment>65158</comment>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Olive</source>
        <comment>65159</comment>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Teal</source>
        <comment>65160</comment>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>Clouds</source>
        <comment>65161</comment>
        <translation>Nuages</translation>
    </message>
    <message>
        <source>Water</source>
        <comment>65162</comment>
        <translation>Eau</translation>
    </message>
    <message>
        <source>Meadow</source>
        <comment>65163</comment>
        <translation>Prairie</translation>
    </message>
    <message>
        <source>Dark brown</source>
        <comment>65164</comment>
        <translation>Brun foncé</translation>
    </message>
    <message>
        <source>Light brown</source>
        <comment>65165</comment>
        <translation>Brun clair</translation>
    </message>
    <message>
        <source>Parquet</source>
        <comment>65166</comment>
        <translation>Parquet</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>65167</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Date</source>
        <comment>65168</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Score</source>
        <comment>65169</comment>
        <translation>Score</translation>
    </message>
    <message>
        <source>Overall Game</source>
        <comment>65170</comment>
        <translation>Partie libre</translation>
    </message>
    <message>
        <source>15 Minutes Challenge</source>
        <comment>65171</comment>
        <translation>Défi 15 minutes</translation>
    </message>
    <message>
        <source>30 Minutes Challenge</source>
        <comment>65172</comment>
        <translation>Défi 30 minutes</translation>
    </message>
    <message>
        <source>60 Minutes Challenge</source>
        <comment>65173</comment>
        <translation>Défi 60 minutes</translation>
    </message>
    <message>
        <source>120 Minutes Challenge</source>
        <comment>65174</comment>
        <translation>Défi 120 minutes</translation>
    </message>
    <message>
        <source>Net Challenge</source>
        <comment>65175</comment>
        <translation>Défi en réseau</translation>
    </message>
    <message>
        <source>General</source>
        <comment>65179</comment>
        <translation>Général</translation>
    </message>
    <message>
        <source>Backgrounds</source>
        <comment>65180</comment>
        <translation>Arrière-plans</translation>
    </message>
    <message>
        <source>Cards</source>
        <comment>65181</comment>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Decks</source>
        <comment>65182</comment>
        <translation>Dos des cartes</translation>
    </message>
    <message>
        <source>Sounds</source>
        <comment>65183</comment>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Players: %s .VS. %s</source>
        <comment>65184</comment>
        <translation>Joueurs&#xa0;: %s contre %s</translation>
    </message>
    <message>
        <source>Rounds: %d</source>
        <comment>65185</comment>
        <translation>Tours&#xa0;: %d</translation>
    </message>
    <message>
        <source>%s wins: %d</source>
        <comment>65186</comment>
        <translation>Victoires de %s&#xa0;: %d</translation>
    </message>
    <message>
        <source>The winner is: %s</source>
        <comment>65187</comment>
        <translation>Vainqueur&#xa0;: %s</translation>
    </message>
    <message>
        <source>Deck: %s</source>
        <comment>65188</comment>
        <translation>Jeu de cartes&#xa0;: %s</translation>
    </message>
    <message>
        <source>No winner</source>
        <comment>65189</comment>
        <translation>Aucun vainqueur</translation>
    </message>
    <message>
        <source>Every player use one deck</source>
        <comment>65190</comment>
        <translation>Un jeu de cartes par joueur</translation>
    </message>
    <message>
        <source>Both player use one deck</source>
        <comment>65191</comment>
        <translation>Un seul jeu de cartes pour les deux joueurs</translation>
    </message>
    <message>
        <source>Time out: %d seconds</source>
        <comment>65192</comment>
        <translation>Temps limite&#xa0;: %d secondes</translation>
    </message>
    <message>
        <source>Time out: Not limited</source>
        <comment>65193</comment>
        <translation>Temps limite&#xa0;: aucun</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <comment>65194</comment>
        <translation>Appli&amp;quer</translation>
    </message>
    <message>
        <source>No.</source>
        <comment>65195</comment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Player</source>
        <comment>65196</comment>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Time</source>
        <comment>65197</comment>
        <translation>Temps</translation>
    </message>
    <message>
        <source>Win</source>
        <comment>65198</comment>
        <translation>Vict.</translation>
    </message>
    <message>
        <source>Lose</source>
        <comment>65199</comment>
        <translation>Déf.</translation>
    </message>
    <message>
        <source>Copyright _ 2025 %s</source>
        <comment>65200</comment>
        <translation>Copyright _ 2025 %s</translation>
    </message>
    <message>
        <source>Some rights reserved: GNU GPL 3.0 or later.</source>
        <comment>65202</comment>
        <translation>Certains droits réservés&#xa0;: GNU GPL 3.0 ou ultérieure.</translation>
    </message>
    <message>
        <source>Game type: %s</source>
        <comment>65205</comment>
        <translation>Type de partie&#xa0;: %s</translation>
    </message>
    <message>
        <source>Player: %s</source>
        <comment>65206</comment>
        <translation>Joueur&#xa0;: %s</translation>
    </message>
    <message>
        <source>Time used: %.2d:%.2d:%.2d</source>
        <comment>65207</comment>
        <translation>Temps de jeu&#xa0;: %.2d:%.2d:%.2d</translation>
    </message>
    <message>
        <source>Puzzles played: %d</source>
        <comment>65208</comment>
        <translation>Mains jouées&#xa0;: %d</translation>
    </message>
    <message>
        <source>Wins: %d</source>
        <comment>65209</comment>
        <translation>Victoires&#xa0;: %d</translation>
    </message>
    <message>
        <source>Win rate: %5.2f%%</source>
        <comment>65210</comment>
        <translation>Taux de victoire&#xa0;: %5.2f&#xa0;%%</translation>
    </message>
    <message>
        <source>Puzzles per minute: %.2f</source>
        <comment>65211</comment>
        <translation>Mains par minute&#xa0;: %.2f</translation>
    </message>
    <message>
        <source>Score: %d</source>
        <comment>65212</comment>
        <translation>Score&#xa0;: %d</translation>
    </message>
    <message>
        <source>Total wins: %d</source>
        <comment>65214</comment>
        <translation>Total des victoires&#xa0;: %d</translation>
    </message>
    <message>
        <source>Average win rate: %5.2f%%</source>
        <comment>65215</comment>
        <translation>Taux de victoire moyen&#xa0;: %5.2f&#xa0;%%</translation>
    </message>
    <message>
        <source>Congratulation!</source>
        <comment>65216</comment>
        <translation>Félicitations&#xa0;!</translation>
    </message>
    <message>
        <source>Start a new %s</source>
        <comment>65217</comment>
        <translation>Nouvelle partie&#xa0;: %s</translation>
    </message>
    <message>
        <source>%d puzzle(s)</source>
        <comment>65218</comment>
        <translation>%d main(s)</translation>
    </message>
    <message>
        <source>Zentorix Game (*.vtx)|*.vtx</source>
        <comment>65219</comment>
        <translation>Partie Zentorix (*.vtx)|*.vtx</translation>
    </message>
    <message>
        <source>vtx</source>
        <comment>65220</comment>
        <translation>vtx</translation>
    </message>
    <message>
        <source>The active game is not saved, save it now?</source>
        <comment>65221</comment>
        <translation>La partie en cours n&apos;est pas enregistrée. L&apos;enregistrer maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to end the game?</source>
        <comment>65222</comment>
        <translation>Voulez-vous terminer la partie&#xa0;?</translation>
    </message>
    <message>
        <source>Win/Lose:</source>
        <comment>65230</comment>
        <translation>Gagnées/perdues&#xa0;:</translation>
    </message>
    <message>
        <source>Version %d.%d</source>
        <comment>65231</comment>
        <translation>Version %d.%d</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <comment>65240</comment>
        <translation>Anonyme</translation>
    </message>
    <message>
        <source>Zentorix - %s [%s]</source>
        <comment>65241</comment>
        <translation>Zentorix - %s [%s]</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>65244</comment>
        <translation>&amp;Réinitialiser</translation>
    </message>
    <message>
        <source>Player name</source>
        <comment>65245</comment>
        <translation>Nom du joueur</translation>
    </message>
    <message>
        <source>Please enter your name:</source>
        <comment>65246</comment>
        <translation>Veuillez saisir votre nom&#xa0;:</translation>
    </message>
    <message>
        <source>You have got the high score for<byte value="xd"/>
%s!</source>
        <comment>65247</comment>
        <translation>Vous avez réalisé un meilleur score en<byte value="xd"/>
%s&#xa0;!</translation>
    </message>
    <message>
        <source>File: %s is not a game data file!</source>
        <comment>65041</comment>
        <translation>Le fichier %s n&apos;est pas une partie Zentorix&#xa0;!</translation>
    </message>
    <message>
        <source>Now click the 3rd or the 10th RECTANGLE BOX to set parentheses...</source>
        <comment>65056</comment>
        <translation>Cliquez maintenant sur la 3e ou la 10e CASE RECTANGULAIRE pour placer des parenthèses…</translation>
    </message>
    <message>
        <source>Total puzzles played: %d</source>
        <comment>65213</comment>
        <translation>Total des mains jouées&#xa0;: %d</translation>
    </message>
    <message>
        <source>Time:</source>
        <comment>65229</comment>
        <translation>Temps&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TAnnouncer</name>
    <message>
        <source>Time %1, won %2, lost %3, score %4</source>
        <translation>Temps %1, gagnées %2, perdues %3, score %4</translation>
    </message>
    <message>
        <source>Time is up.</source>
        <translation>Le temps est écoulé.</translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s) left.</source>
        <translation>
            <numerusform>Encore %n minute.</numerusform>
            <numerusform>Encore %n minutes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s) left.</source>
        <translation>
            <numerusform>Encore %n seconde.</numerusform>
            <numerusform>Encore %n secondes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Won: %1</source>
        <translation>Gagné&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>Lost: %n solution(s).</source>
        <translation>
            <numerusform>Perdu&#xa0;: %n solution.</numerusform>
            <numerusform>Perdu&#xa0;: %n solutions.</numerusform>
        </translation>
    </message>
    <message>
        <source>No solution: right.</source>
        <translation>Aucune solution&#xa0;: exact.</translation>
    </message>
    <message numerus="yes">
        <source>No solution: wrong, %n solution(s).</source>
        <translation>
            <numerusform>Aucune solution&#xa0;: faux, %n solution.</numerusform>
            <numerusform>Aucune solution&#xa0;: faux, %n solutions.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Given up: %n solution(s).</source>
        <translation>
            <numerusform>Abandon&#xa0;: %n solution.</numerusform>
            <numerusform>Abandon&#xa0;: %n solutions.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TBoardKeys</name>
    <message>
        <source>ace</source>
        <translation>as</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>jack</source>
        <translation>valet</translation>
    </message>
    <message>
        <source>queen</source>
        <translation>dame</translation>
    </message>
    <message>
        <source>king</source>
        <translation>roi</translation>
    </message>
    <message>
        <source>%1 of clubs</source>
        <translation>%1 de trèfle</translation>
    </message>
    <message>
        <source>%1 of diamonds</source>
        <translation>%1 de carreau</translation>
    </message>
    <message>
        <source>%1 of hearts</source>
        <translation>%1 de cœur</translation>
    </message>
    <message>
        <source>%1 of spades</source>
        <translation>%1 de pique</translation>
    </message>
    <message>
        <source>card of value %1</source>
        <translation>carte de valeur %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>face down</source>
        <translation>face cachée</translation>
    </message>
    <message>
        <source>Card %1: %2</source>
        <translation>Carte %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>moins</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>divided by</source>
        <translation>divisé par</translation>
    </message>
    <message>
        <source>Operator %1: %2</source>
        <translation>Signe %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
    <message>
        <source>Left, Right or Tab: next box; Backspace: undo; Ctrl+Backspace: clear the board</source>
        <translation>Gauche, Droite ou Tab&#xa0;: case suivante&#xa0;; Retour arrière&#xa0;: annuler&#xa0;; Ctrl+Retour arrière&#xa0;: vider le plateau</translation>
    </message>
    <message>
        <source>Click, Space or %1: select; a second card swaps</source>
        <translation>Clic, Espace ou %1&#xa0;: sélectionner&#xa0;; une deuxième carte les échange</translation>
    </message>
    <message>
        <source>Click or Space: next sign; + - * / (or x): set the sign; ? or Delete: clear</source>
        <translation>Clic ou Espace&#xa0;: signe suivant&#xa0;; + - * / (ou x)&#xa0;: choisir le signe&#xa0;; ? ou Suppr&#xa0;: effacer</translation>
    </message>
    <message>
        <source>Click, Space, ( or ): switch the pair</source>
        <translation>Clic, Espace, ( ou )&#xa0;: basculer la paire</translation>
    </message>
    <message>
        <source>Opening parenthesis, cards %1 to %2</source>
        <translation>Parenthèse ouvrante, cartes %1 à %2</translation>
    </message>
    <message>
        <source>Closing parenthesis, cards %1 to %2</source>
        <translation>Parenthèse fermante, cartes %1 à %2</translation>
    </message>
</context>
<context>
    <name>TCreditsText</name>
    <message>
        <source>Zentorix - credits for the pictures and sounds</source>
        <translation>Zentorix – crédits des images et des sons</translation>
    </message>
    <message>
        <source>Zentorix is free software under the GNU General Public License, version 3 or (at your option) any later version.</source>
        <translation>Zentorix est un logiciel libre sous licence GNU General Public License, version 3 ou (à votre choix) toute version ultérieure.</translation>
    </message>
    <message>
        <source>Card faces</source>
        <translation>Faces des cartes</translation>
    </message>
    <message>
        <source>The three card-face sets are rendered at build time from free SVG card decks shipped by Debian. Authors and licences are as given in the Debian packages&apos; copyright files (/usr/share/doc/&lt;package&gt;/copyright).</source>
        <translation>Les trois jeux de faces sont dessinés à la construction à partir de jeux de cartes SVG libres fournis par Debian. Auteurs et licences sont indiqués tels qu’ils figurent dans les fichiers copyright des paquets Debian (/usr/share/doc/&lt;paquet&gt;/copyright).</translation>
    </message>
    <message>
        <source>The copyright file lists these holders for the files carddecks/svg-standard/* together with other files.</source>
        <translation>Le fichier copyright cite ces titulaires pour les fichiers carddecks/svg-standard/* avec d’autres fichiers.</translation>
    </message>
    <message>
        <source>The copyright file&apos;s entry for all files not listed otherwise. The same deck&apos;s faces also appear on the About picture and in the help pages&apos; picture of the board.</source>
        <translation>L’entrée du fichier copyright pour tous les fichiers non cités ailleurs. Les faces du même jeu figurent aussi sur l’image À propos et sur l’image du plateau dans l’aide.</translation>
    </message>
    <message>
        <source>The copyright file&apos;s entry &quot;Files: *&quot; of aisleriot. The deck file itself names its author: &quot;SVG-cards 2.0, Copyright (C) 2005 David Bellot&quot;, under the GNU Lesser General Public License version 3 or later.</source>
        <translation>L’entrée «&#xa0;Files: *&#xa0;» du fichier copyright d’aisleriot. Le fichier du jeu nomme lui-même son auteur&#xa0;: «&#xa0;SVG-cards 2.0, Copyright (C) 2005 David Bellot&#xa0;», sous licence GNU Lesser General Public License version 3 ou ultérieure.</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Tout le reste</translation>
    </message>
    <message>
        <source>Zentorix&apos;s own work</source>
        <translation>Travail propre de Zentorix</translation>
    </message>
    <message>
        <source>the card backs, background tiles, table, toolbar and About pictures, icons, the nine sounds and the help pages</source>
        <translation>les dos de cartes, les motifs de fond, les images de la table, de la barre d’outils et d’À propos, les icônes, les neuf sons et les pages d’aide</translation>
    </message>
    <message>
        <source>Drawn and synthesised by the generator programs in the source folder resources/. The five &quot;Famous pictures&quot; card backs are our own small drawings in the manner of Piet Mondrian, Georges Seurat, Vincent van Gogh, Wassily Kandinsky and Gustav Klimt; they copy no painting.</source>
        <translation>Dessinés et synthétisés par les programmes générateurs du dossier source resources/. Les cinq dos «&#xa0;Tableaux célèbres&#xa0;» sont nos propres petits dessins à la manière de Piet Mondrian, Georges Seurat, Vincent van Gogh, Wassily Kandinsky et Gustav Klimt&#xa0;; ils ne copient aucune peinture.</translation>
    </message>
</context>
<context>
    <name>TDeals</name>
    <message>
        <source>Deal %1, packs: %2</source>
        <translation>Donne %1, jeux de cartes&#xa0;: %2</translation>
    </message>
    <message>
        <source>Daily deal %1</source>
        <translation>Donne du jour %1</translation>
    </message>
    <message>
        <source>%1 (practice)</source>
        <translation>%1 (entraînement)</translation>
    </message>
</context>
<context>
    <name>TFormInfo</name>
    <message>
        <source>Practice: solvable hands only</source>
        <translation>Entraînement&#xa0;: mains solubles</translation>
    </message>
    <message>
        <source>no solution</source>
        <translation>sans solution</translation>
    </message>
    <message>
        <source>Practice with hints: grades %1 to %2</source>
        <translation>Entraînement avec indices&#xa0;: niveaux %1 à %2</translation>
    </message>
    <message>
        <source>Practice: grades %1 to %2</source>
        <translation>Entraînement&#xa0;: niveaux %1 à %2</translation>
    </message>
    <message>
        <source>Practice with hints: solvable hands only</source>
        <translation>Entraînement avec indices&#xa0;: mains solubles</translation>
    </message>
    <message>
        <source>Practice: hints taken</source>
        <translation>Entraînement&#xa0;: indices utilisés</translation>
    </message>
    <message>
        <source>Game information</source>
        <translation>Informations sur la partie</translation>
    </message>
</context>
<context>
    <name>TFormPlayer</name>
    <message>
        <source>Player name</source>
        <translation>Nom du joueur</translation>
    </message>
</context>
<context>
    <name>TFormScores</name>
    <message>
        <source>Hi-Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
</context>
<context>
    <name>TReadoutWidget</name>
    <message>
        <source>Score:</source>
        <translation>Score&#xa0;:</translation>
    </message>
</context>
<context>
    <name>TSplashForm</name>
    <message>
        <source>About Zentorix</source>
        <translation>À propos de Zentorix</translation>
    </message>
    <message>
        <source>C&amp;redits...</source>
        <translation>&amp;Crédits...</translation>
    </message>
    <message>
        <source>The 24 card puzzle</source>
        <translation>Le jeu de cartes du 24</translation>
    </message>
</context>
<context>
    <name>TTutorialFeature</name>
    <message>
        <source>Press F4 (Game, Start) to deal the cards.</source>
        <translation>Appuyez sur F4 (Jeu, Démarrer) pour distribuer les cartes.</translation>
    </message>
    <message>
        <source>Swap the third and the fourth card.</source>
        <translation>Échangez la troisième et la quatrième carte.</translation>
    </message>
    <message>
        <source>Swap the first and the third card.</source>
        <translation>Échangez la première et la troisième carte.</translation>
    </message>
    <message>
        <source>Set the first operator to ×.</source>
        <translation>Mettez le premier opérateur à ×.</translation>
    </message>
    <message>
        <source>Set the second and the third operator to −.</source>
        <translation>Mettez le deuxième et le troisième opérateur à −.</translation>
    </message>
    <message>
        <source>Switch on the parentheses around the third and the fourth card.</source>
        <translation>Activez les parenthèses autour de la troisième et de la quatrième carte.</translation>
    </message>
    <message>
        <source>Switch on the parentheses around the second, third and fourth card.</source>
        <translation>Activez les parenthèses autour de la deuxième, de la troisième et de la quatrième carte.</translation>
    </message>
    <message>
        <source>Make (6 + 2) × 3 × 1 on the board: it must come to 24.</source>
        <translation>Formez (6 + 2) × 3 × 1 sur le plateau&#xa0;: le résultat doit être 24.</translation>
    </message>
    <message>
        <source>Still to do: %1</source>
        <translation>Reste à faire&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>The &quot;24&quot; card puzzle: make 24 from the values of four cards with + - * / and parentheses.</source>
        <translation>Le casse-tête de cartes «&#xa0;24&#xa0;»&#xa0;: faites 24 avec les valeurs de quatre cartes, + - * / et des parenthèses.</translation>
    </message>
    <message>
        <source>A saved game (*.vtx) to open.</source>
        <translation>Une partie enregistrée (*.vtx) à ouvrir.</translation>
    </message>
    <message>
        <source>%1: only one saved game can be opened; got &quot;%2&quot;.
</source>
        <translation>%1&#xa0;: une seule partie enregistrée peut être ouverte&#xa0;; reçu «&#xa0;%2&#xa0;».
</translation>
    </message>
    <message>
        <source>Try &quot;%1 --help&quot; for more information.
</source>
        <translation>Essayez «&#xa0;%1 --help&#xa0;» pour plus d&apos;informations.
</translation>
    </message>
    <message>
        <source>Play the numbered deal N (1 to 2147483647): the same hands in the same order for everyone who plays it.</source>
        <translation>Jouer la donne numéro N (1 à 2147483647)&#xa0;: les mêmes mains dans le même ordre pour tous ceux qui la jouent.</translation>
    </message>
    <message>
        <source>The packs (1 to 5) of the numbered deal&apos;s shoe; the number of packs is part of the deal. Default: the &quot;Decks&quot; setting.</source>
        <translation>Les jeux de cartes (1 à 5) du sabot de la donne numérotée&#xa0;; leur nombre fait partie de la donne. Par défaut&#xa0;: le réglage «&#xa0;Decks&#xa0;».</translation>
    </message>
    <message>
        <source>%1: --deal needs a number from 1 to 2147483647.
</source>
        <translation>%1&#xa0;: --deal demande un nombre de 1 à 2147483647.
</translation>
    </message>
    <message>
        <source>%1: --packs needs a number from 1 to 5.
</source>
        <translation>%1&#xa0;: --packs demande un nombre de 1 à 5.
</translation>
    </message>
    <message>
        <source>%1: a saved game and a deal cannot both be opened.
</source>
        <translation>%1&#xa0;: impossible d&apos;ouvrir à la fois une partie enregistrée et une donne.
</translation>
    </message>
</context>
<context>
    <name>zx::control::THelpWindow</name>
    <message>
        <source>Zentorix Help</source>
        <translation>Aide de Zentorix</translation>
    </message>
</context>
<context>
    <name>zx::table::TDailySummaryDialog</name>
    <message>
        <source>Today&apos;s Deal</source>
        <translation>Donne du jour</translation>
    </message>
    <message>
        <source>Daily deal of %1</source>
        <translation>Donne du jour du %1</translation>
    </message>
    <message>
        <source>Hands won: %1 of %2</source>
        <translation>Mains gagnées&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Time: %1</source>
        <translation>Temps&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hints: %1</source>
        <translation>Indices&#xa0;: %1</translation>
    </message>
    <message>
        <source>Played before: practice, not recorded.</source>
        <translation>Déjà jouée&#xa0;: entraînement, non enregistré.</translation>
    </message>
    <message>
        <source>Daily streak: %1</source>
        <translation>Jours d&apos;affilée&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
</context>
<context>
    <name>zx::table::TDealsFeature</name>
    <message>
        <source>Today&apos;s deal needs the computer&apos;s date, which is before 2000-01-01.</source>
        <translation>La donne du jour dépend de la date de l&apos;ordinateur, qui est antérieure au 2000-01-01.</translation>
    </message>
</context>
<context>
    <name>zx::table::TFormMain</name>
    <message>
        <source>Zentorix was ended while a game was not saved. The game was kept in &quot;%1&quot;.

Do you want to open it now?</source>
        <translation>Zentorix a été fermé alors qu&apos;une partie n&apos;était pas enregistrée. La partie a été conservée dans «&#xa0;%1&#xa0;».

Voulez-vous l&apos;ouvrir maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Nouvelle partie</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Démarrer</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>&amp;Hi-Scores...</source>
        <translation>&amp;Meilleurs scores...</translation>
    </message>
    <message>
        <source>Hi-Scores</source>
        <translation>Meilleurs scores</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;Send to World</source>
        <translation>Publier en &amp;ligne</translation>
    </message>
    <message>
        <source>Game &amp;Information...</source>
        <translation>&amp;Informations sur la partie...</translation>
    </message>
    <message>
        <source>&amp;Preferences...</source>
        <translation>&amp;Préférences...</translation>
    </message>
    <message>
        <source>Preferences...|Select background, card image, deck image and config program options</source>
        <translation>Préférences...|Choisir l&apos;arrière-plan, les cartes, le dos des cartes et les options du programme</translation>
    </message>
    <message>
        <source>&amp;Review...</source>
        <translation>&amp;Revue des mains...</translation>
    </message>
    <message>
        <source>Review|Review the played puzzles</source>
        <translation>Revue des mains|Revoir les mains jouées</translation>
    </message>
    <message>
        <source>&amp;Select Player...</source>
        <translation>Choisir le &amp;joueur...</translation>
    </message>
    <message>
        <source>Select player|Select a player from the saved players list</source>
        <translation>Choisir le joueur|Choisir un joueur dans la liste des joueurs enregistrés</translation>
    </message>
    <message>
        <source>&amp;Languages</source>
        <translation>&amp;Langues</translation>
    </message>
    <message>
        <source>Languages|Select program language</source>
        <translation>Langues|Choisir la langue du programme</translation>
    </message>
    <message>
        <source>&amp;Rules</source>
        <translation>&amp;Règles</translation>
    </message>
    <message>
        <source>Game rules|Displays help of game rule</source>
        <translation>Règles du jeu|Affiche l&apos;aide sur les règles du jeu</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Sommaire</translation>
    </message>
    <message>
        <source>Help Contents|Displays the table of contents for the online documentation</source>
        <translation>Sommaire de l&apos;aide|Affiche la table des matières de l&apos;aide</translation>
    </message>
    <message>
        <source>Start &amp;Tutorial...</source>
        <translation>Lancer le &amp;didacticiel...</translation>
    </message>
    <message>
        <source>How to play...|Start the tutorial to show how to play the game</source>
        <translation>Comment jouer...|Lance le didacticiel qui montre comment jouer</translation>
    </message>
    <message>
        <source>Zentorix On the &amp;Web...</source>
        <translation>Zentorix sur le &amp;Web...</translation>
    </message>
    <message>
        <source>Vorlatex website|Visit the vorlatex website</source>
        <translation>Site de Vorlatex|Visiter le site web de Vorlatex</translation>
    </message>
    <message>
        <source>&amp;Send Mail...</source>
        <translation>Envoyer un &amp;courriel...</translation>
    </message>
    <message>
        <source>Send mail|Send mail to the author</source>
        <translation>Envoyer un courriel|Écrire un courriel à l&apos;auteur</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>About|About this application</source>
        <translation>À propos|À propos de ce programme</translation>
    </message>
    <message>
        <source>First|Show the first solution</source>
        <translation>Première|Afficher la première solution</translation>
    </message>
    <message>
        <source>Previous|Show the previous solution</source>
        <translation>Précédente|Afficher la solution précédente</translation>
    </message>
    <message>
        <source>Next|Show the next solution</source>
        <translation>Suivante|Afficher la solution suivante</translation>
    </message>
    <message>
        <source>Last|Show the last solution</source>
        <translation>Dernière|Afficher la dernière solution</translation>
    </message>
    <message>
        <source>First|Goto the first step of tutorial</source>
        <translation>Début|Aller à la première étape du didacticiel</translation>
    </message>
    <message>
        <source>Previous|Goto the previous step of tutorial</source>
        <translation>Précédente|Aller à l&apos;étape précédente du didacticiel</translation>
    </message>
    <message>
        <source>Next|Goto the next step of tutorial</source>
        <translation>Suivante|Aller à l&apos;étape suivante du didacticiel</translation>
    </message>
    <message>
        <source>Last|Goto the last step of tutorial</source>
        <translation>Fin|Aller à la dernière étape du didacticiel</translation>
    </message>
    <message>
        <source>Replay|Repeat the current step of tutorial</source>
        <translation>Rejouer|Rejouer l&apos;étape en cours du didacticiel</translation>
    </message>
    <message>
        <source>Close|Close tutorial</source>
        <translation>Fermer|Fermer le didacticiel</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Distribuer</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>O&amp;K</translation>
    </message>
    <message>
        <source>&amp;No Solution</source>
        <translation>&amp;Sans solution</translation>
    </message>
    <message>
        <source>No hand with a solution can be dealt.</source>
        <translation>Aucune main ayant une solution ne peut être distribuée.</translation>
    </message>
    <message>
        <source>No solution.</source>
        <translation>Sans solution.</translation>
    </message>
    <message>
        <source>Give up.</source>
        <translation>Abandon.</translation>
    </message>
    <message>
        <source>Your answer is: %1</source>
        <translation>Votre réponse&#xa0;: %1</translation>
    </message>
    <message>
        <source>Difficulty: %1 of 5</source>
        <translation>Difficulté&#xa0;: %1 sur 5</translation>
    </message>
    <message>
        <source>No solution for these 4 cards!</source>
        <translation>Aucune solution pour ces 4 cartes&#xa0;!</translation>
    </message>
    <message numerus="yes">
        <source>%n solution(s) for these 4 cards!</source>
        <translation>
            <numerusform>%n solution pour ces 4 cartes&#xa0;!</numerusform>
            <numerusform>%n solutions pour ces 4 cartes&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <source>The solutions of this hand cannot be shown.
%1</source>
        <translation>Impossible d&apos;afficher les solutions de cette main.
%1</translation>
    </message>
    <message>
        <source>Zentorix cannot start: the picture module &quot;%1&quot; could not be loaded.
%2</source>
        <translation>Zentorix ne peut pas démarrer&#xa0;: le module d&apos;images «&#xa0;%1&#xa0;» n&apos;a pas pu être chargé.
%2</translation>
    </message>
    <message>
        <source>Zentorix cannot start: %1</source>
        <translation>Zentorix ne peut pas démarrer&#xa0;: %1</translation>
    </message>
    <message>
        <source>Numbered &amp;Deal...</source>
        <translation>&amp;Donne numérotée...</translation>
    </message>
    <message>
        <source>Numbered deal|Play a deal by its number: the same hands for everyone who plays that number</source>
        <translation>Donne numérotée|Jouer une donne par son numéro&#xa0;: les mêmes mains pour tous ceux qui jouent ce numéro</translation>
    </message>
    <message>
        <source>&amp;Today&apos;s Deal</source>
        <translation>Donne du &amp;jour</translation>
    </message>
    <message>
        <source>Today&apos;s deal|Ten hands of today, the same for every player, two easy, five middle, three hard</source>
        <translation>Donne du jour|Dix mains du jour, les mêmes pour tous les joueurs&#xa0;: deux faciles, cinq moyennes, trois difficiles</translation>
    </message>
    <message>
        <source>Hi&amp;nt</source>
        <translation>Indi&amp;ce</translation>
    </message>
    <message>
        <source>Hint|Which cards to combine first, then the first step, then the whole solution (the game becomes practice)</source>
        <translation>Indice|Quelles cartes combiner d&apos;abord, puis la première opération, puis la solution entière (la partie devient un entraînement)</translation>
    </message>
    <message>
        <source>Give &amp;up</source>
        <translation>A&amp;bandonner</translation>
    </message>
    <message>
        <source>St&amp;atistics...</source>
        <translation>&amp;Statistiques...</translation>
    </message>
    <message>
        <source>Statistics|Charts of every hand played: win rate, times per grade, streaks</source>
        <translation>Statistiques|Graphiques de toutes les mains jouées&#xa0;: taux de réussite, temps par difficulté, séries</translation>
    </message>
    <message>
        <source>Hint: these four cards have no solution.</source>
        <translation>Indice&#xa0;: ces quatre cartes n&apos;ont pas de solution.</translation>
    </message>
    <message>
        <source>Hint: combine %1 and %2 first.</source>
        <translation>Indice&#xa0;: combinez d&apos;abord %1 et %2.</translation>
    </message>
    <message>
        <source>Hint: start with %1.</source>
        <translation>Indice&#xa0;: commencez par %1.</translation>
    </message>
    <message>
        <source>Hint: %1</source>
        <translation>Indice&#xa0;: %1</translation>
    </message>
    <message>
        <source>No solution — %1 of 5</source>
        <translation>Aucune solution — %1 sur 5</translation>
    </message>
    <message>
        <source>This seems to be the first time you run Zentorix. Do you want to start the tutorial?</source>
        <translation>Il semble que vous lanciez Zentorix pour la première fois. Voulez-vous suivre le didacticiel&#xa0;?</translation>
    </message>
    <message>
        <source>Time is up!

Hands played: %1
Wins: %2
Score: %3</source>
        <translation>Le temps est écoulé&#xa0;!

Mains jouées&#xa0;: %1
Gagnées&#xa0;: %2
Score&#xa0;: %3</translation>
    </message>
    <message>
        <source>Place %1 in the hi-score table</source>
        <translation>Place %1 au tableau des meilleurs scores</translation>
    </message>
    <message>
        <source>There is no room for the hi-score file:
%1

You can play, but hi-scores cannot be kept until there is room.</source>
        <translation>Il n&apos;y a pas de place pour le fichier des meilleurs scores :
%1

Vous pouvez jouer, mais les meilleurs scores ne seront pas conservés tant qu&apos;il n&apos;y aura pas de place.</translation>
    </message>
    <message>
        <source>The hi-score file cannot be used:
%1

You can play, but hi-scores cannot be kept.</source>
        <translation>Le fichier des meilleurs scores est inutilisable :
%1

Vous pouvez jouer, mais les meilleurs scores ne seront pas conservés.</translation>
    </message>
    <message>
        <source>the options and the totals of this session</source>
        <translation>les options et les totaux de cette session</translation>
    </message>
    <message>
        <source>the sound choices</source>
        <translation>les choix de sons</translation>
    </message>
    <message>
        <source>the list of recent games</source>
        <translation>la liste des parties récentes</translation>
    </message>
    <message>
        <source>Zentorix could not save your settings:
%1

Not kept: %2.</source>
        <translation>Zentorix n&apos;a pas pu enregistrer vos réglages :
%1

Non conservé : %2.</translation>
    </message>
</context>
<context>
    <name>zx::table::TFormStatistics</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>&amp;Player:</source>
        <translation>&amp;Joueur&#xa0;:</translation>
    </message>
    <message>
        <source>Peri&amp;od:</source>
        <translation>&amp;Période&#xa0;:</translation>
    </message>
    <message>
        <source>All players</source>
        <translation>Tous les joueurs</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Last 7 days</source>
        <translation>7 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 365 days</source>
        <translation>365 derniers jours</translation>
    </message>
    <message>
        <source>The ten hands that took longest</source>
        <translation>Les dix mains les plus longues</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Joueur</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Difficulté</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondes</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>Résultat</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>&amp;Reset Player...</source>
        <translation>&amp;Réinitialiser le joueur...</translation>
    </message>
    <message>
        <source>The statistics cannot be read: %1</source>
        <translation>Les statistiques ne peuvent pas être lues&#xa0;: %1</translation>
    </message>
    <message>
        <source>Hands: %1    Won: %2 (%3%)    Current streak: %4    Best streak: %5</source>
        <translation>Mains&#xa0;: %1    Gagnées&#xa0;: %2 (%3&#xa0;%)    Série actuelle&#xa0;: %4    Meilleure série&#xa0;: %5</translation>
    </message>
    <message>
        <source>Hands and win rate a day</source>
        <translation>Mains et taux de réussite par jour</translation>
    </message>
    <message>
        <source>Hands</source>
        <translation>Mains</translation>
    </message>
    <message>
        <source>Win rate (%)</source>
        <translation>Taux de réussite (%)</translation>
    </message>
    <message>
        <source>Median seconds of solved hands by grade</source>
        <translation>Médiane des secondes des mains résolues par difficulté</translation>
    </message>
    <message>
        <source>Players at 4nums.com</source>
        <translation>Joueurs de 4nums.com</translation>
    </message>
    <message>
        <source>Grade (1 easy, 5 hard)</source>
        <translation>Difficulté (1 facile, 5 difficile)</translation>
    </message>
    <message>
        <source>Solved</source>
        <translation>Résolue</translation>
    </message>
    <message>
        <source>Wrong answer</source>
        <translation>Mauvaise réponse</translation>
    </message>
    <message>
        <source>No solution, right</source>
        <translation>Pas de solution, exact</translation>
    </message>
    <message>
        <source>No solution, wrong</source>
        <translation>Pas de solution, faux</translation>
    </message>
    <message>
        <source>Given up</source>
        <translation>Abandonnée</translation>
    </message>
    <message>
        <source>CSV files (*.csv)|*.csv</source>
        <translation>Fichiers CSV (*.csv)|*.csv</translation>
    </message>
    <message>
        <source>The statistics could not be written to %1.</source>
        <translation>Les statistiques n&apos;ont pas pu être écrites dans %1.</translation>
    </message>
    <message>
        <source>Delete every hand of %1 from the statistics? This cannot be undone.</source>
        <translation>Supprimer toutes les mains de %1 des statistiques&#xa0;? Cette action est irréversible.</translation>
    </message>
    <message>
        <source>The statistics of %1 could not be deleted.</source>
        <translation>Les statistiques de %1 n&apos;ont pas pu être supprimées.</translation>
    </message>
    <message>
        <source>Anonymous</source>
        <translation>Anonyme</translation>
    </message>
</context>
<context>
    <name>zx::table::TNumberedDealDialog</name>
    <message>
        <source>Numbered Deal</source>
        <translation>Donne numérotée</translation>
    </message>
    <message>
        <source>The same number and packs deal the same hands in the same order on every computer. Give a friend the number to play the same game.</source>
        <translation>Le même numéro avec les mêmes jeux de cartes distribue les mêmes mains dans le même ordre sur tout ordinateur. Donnez le numéro à un ami pour jouer la même partie.</translation>
    </message>
    <message>
        <source>Deal &amp;number:</source>
        <translation>&amp;Numéro de la donne&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Packs:</source>
        <translation>&amp;Jeux de cartes&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zx::table::TStatisticsFeature</name>
    <message>
        <source>Your median, grade %1: no solved hand yet</source>
        <translation>Votre médiane, difficulté %1&#xa0;: aucune main résolue</translation>
    </message>
    <message>
        <source>Your median, grade %1: %2 s</source>
        <translation>Votre médiane, difficulté %1&#xa0;: %2&#xa0;s</translation>
    </message>
    <message>
        <source>The statistics cannot be shown: %1 is missing.</source>
        <translation>Les statistiques ne peuvent pas être affichées&#xa0;: %1 est absent.</translation>
    </message>
</context>
<context>
    <name>zx::table::TStatisticsHost</name>
    <message>
        <source>The statistics file %1 could not be read. It was moved to %2 and a new one was started.</source>
        <translation>Le fichier de statistiques %1 n&apos;a pas pu être lu. Il a été déplacé vers %2 et un nouveau fichier a été créé.</translation>
    </message>
</context>
<context>
    <name>zx::ui::TCreditsForm</name>
    <message>
        <source>Package</source>
        <translation>Paquet</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Licence</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Crédits</translation>
    </message>
</context>
<context>
    <name>zx::ui::TFormOptions</name>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Fade background</source>
        <translation>Arrière-plan &amp;estompé</translation>
    </message>
    <message>
        <source>&amp;Random backgrounds</source>
        <translation>Arrière-plan &amp;aléatoire</translation>
    </message>
    <message>
        <source>&amp;Random cards</source>
        <translation>Cartes &amp;aléatoires</translation>
    </message>
    <message>
        <source>&amp;Random decks</source>
        <translation>Dos de cartes &amp;aléatoires</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Game</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Démarrage</translation>
    </message>
    <message>
        <source>&amp;Show Hint on Toolbar</source>
        <translation>&amp;Info-bulles de la barre d&apos;outils</translation>
    </message>
    <message>
        <source>&amp;Flat Button</source>
        <translation>Boutons &amp;plats</translation>
    </message>
    <message>
        <source>&amp;Decks:</source>
        <translation>&amp;Jeux de cartes&#xa0;:</translation>
    </message>
    <message>
        <source>Deal &amp;Cards automatically</source>
        <translation>Distribuer &amp;automatiquement</translation>
    </message>
    <message>
        <source>Display &amp;Expression</source>
        <translation>Afficher l&apos;&amp;expression</translation>
    </message>
    <message>
        <source>F&amp;ont</source>
        <translation>Poli&amp;ce</translation>
    </message>
    <message>
        <source>Co&amp;lour</source>
        <translation>Co&amp;uleur</translation>
    </message>
    <message>
        <source>S&amp;how Splash Screen on Startup</source>
        <translation>Écran d&apos;accueil au &amp;démarrage</translation>
    </message>
    <message>
        <source>Deal only sol&amp;vable hands (practice, no hi-scores)</source>
        <translation>Mains &amp;solubles seulement (entraînement, hors classement)</translation>
    </message>
    <message>
        <source>&amp;Disable this sound</source>
        <translation>&amp;Désactiver ce son</translation>
    </message>
    <message>
        <source>Disable a&amp;ll sounds</source>
        <translation>Désactiver &amp;tous les sons</translation>
    </message>
    <message>
        <source>Click to play the sound</source>
        <translation>Cliquez pour écouter le son</translation>
    </message>
    <message>
        <source>&amp;Play</source>
        <translation>&amp;Écouter</translation>
    </message>
    <message>
        <source>Deal only hands of &amp;grades from</source>
        <translation>Seulement les mains de &amp;niveau</translation>
    </message>
    <message>
        <source>to</source>
        <translation>à</translation>
    </message>
    <message>
        <source>No solution</source>
        <translation>Sans solution</translation>
    </message>
</context>
<context>
    <name>zx::ui::TFormScores</name>
    <message>
        <source>Do you want to empty the hi-score table &quot;%1&quot;?
Its entries cannot be restored.</source>
        <translation>Voulez-vous vider le tableau des meilleurs scores «&#xa0;%1&#xa0;»&#xa0;?
Ses entrées ne pourront pas être restaurées.</translation>
    </message>
</context>
</TS>
