// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/art/picture_words.h"

namespace mokaru::art {

// The English maxims are from Lionel Giles's 1910 translation of Sun Tzu; the
// Japanese ones are the classical reading of the Chinese original; both are in
// the public domain. The German, French and Spanish ones are our own renderings,
// as is every other line: each says what the English says, in that language's
// way and within the notice's width.
const std::vector<PictureWords>& pictureWords()
{
    // Built once, on the first call. English must stay first, since noticeBox takes front(), and
    // its empty language is what makes writeTranslatedPictures skip it. Entries are filled by
    // position, so a swapped string still compiles but appears in the wrong place. A notice's
    // strings are its title, two maxim lines and closing line: the title has 330 units of width,
    // the others 444. Longer text is set smaller, down to a nominal 10 pixels, and past that it
    // overruns. The final flag selects the Japanese serif for the notices.
    static const std::vector<PictureWords> words{
        {"",
         {"Retry this board", "Choose random board", "Choose board number :", "Turn music on", "Turn music off"},
         {"You win", "\u201CIn war, then, let your great object be victory,", "not lengthy campaigns.\u201D",
          "Now clear the board in a faster time."},
         {"You lose", "\u201CThe general who loses a battle makes but few", "calculations beforehand.\u201D",
          "No matching tiles remain - please try again."},
         {"Mokaru Tiles", "Best times - layout", "Tiles left", "Player", "Time taken", "Selected tile",
          "of these remaining"},
         false},
        {"ja",
         {"この盤をもう一度", "盤をおまかせで選ぶ", "盤の番号を選ぶ：", "音楽をかける", "音楽を止める"},
         {"勝利", "「兵は勝つことを貴び、", "久しきを貴ばず。」", "次はもっと速く盤を片付けよう。"},
         {"敗北", "「未だ戦わずして廟算して勝たざる者は、", "算を得ること少なきなり。」",
          "揃う牌はもうありません。もう一度どうぞ。"},
         {"モカル牌", "最速記録 ― 配置", "残りの牌", "プレイヤー", "所要時間", "選んだ牌", "枚がまだ残っている"},
         true},
        {"de",
         {"Dieses Brett nochmal", "Zufälliges Brett", "Brettnummer wählen:", "Musik an", "Musik aus"},
         {"Gewonnen", "\u201EIm Krieg sei der Sieg dein gro\u00DFes Ziel,", "nicht ein langer Feldzug.\u201C",
          "Nun r\u00E4ume das Brett noch schneller ab."},
         {"Verloren", "\u201EWer eine Schlacht verliert, hat vorher", "zu wenig berechnet.\u201C",
          "Keine passenden Steine mehr \u2013 versuch es noch einmal."},
         {"Mokaru-Steine", "Bestzeiten \u2013 Layout", "Steine \u00FCbrig", "Spieler", "Spielzeit",
          "Gew\u00E4hlter Stein", "davon noch \u00FCbrig"},
         false},
        {"fr",
         {"Rejouer ce plateau", "Plateau au hasard", "Choisir le plateau n\u00B0 :", "Jouer la musique",
          "Couper la musique"},
         {"Victoire", "\u00AB\u00A0\u00C0 la guerre, que la victoire soit ton but,",
          "et non les longues campagnes.\u00A0\u00BB", "Videz maintenant le plateau plus vite encore."},
         {"D\u00E9faite", "\u00AB\u00A0Le g\u00E9n\u00E9ral qui perd une bataille a fait",
          "bien peu de calculs auparavant.\u00A0\u00BB", "Plus aucune paire possible \u2013 r\u00E9essayez."},
         {"Tuiles Mokaru", "Meilleurs temps \u2013 plan", "Tuiles restantes", "Joueur", "Temps \u00E9coul\u00E9",
          "Tuile choisie", "pareilles encore en jeu"},
         false},
        {"es",
         {"Repetir este tablero", "Tablero al azar", "Elegir tablero n.\u00BA:", "Poner m\u00FAsica",
          "Quitar m\u00FAsica"},
         {"Victoria", "\u00ABEn la guerra, que tu gran meta sea la victoria,", "y no las campa\u00F1as largas.\u00BB",
          "Ahora despeja el tablero en menos tiempo."},
         {"Derrota", "\u00ABEl general que pierde una batalla hizo", "muy pocos c\u00E1lculos de antemano.\u00BB",
          "No quedan fichas que casen: \u00A1int\u00E9ntalo otra vez!"},
         {"Fichas Mokaru", "R\u00E9cords \u2013 dise\u00F1o", "Fichas restantes", "Jugador", "Tiempo usado",
          "Ficha elegida", "iguales a\u00FAn en juego"},
         false},
    };
    // The list is static and const, so references to its entries stay valid after the call, as
    // noticeBox needs.
    return words;
}

QString languageFileName(const QString& fileName, const QString& language)
{
    // English pictures keep their plain names, without a stray underscore.
    if (language.isEmpty())
        return fileName;
    // Searching from the end keeps earlier dots in the stem. The name must contain a dot, as it
    // marks where the language goes in.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // mid(dot) starts at the dot itself, so the extension comes back whole.
    return fileName.left(dot) + QLatin1Char('_') + language + fileName.mid(dot);
}

}  // namespace mokaru::art
