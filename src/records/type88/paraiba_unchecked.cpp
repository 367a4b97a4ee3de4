// The type-88 lines of Paraíba that only format their fields.
#include "records/type88/records.h"

namespace quelvaro {

static constexpr void layout8814_PB(Line& line) {
  line.number(9);  // number1
  line.number(9);  // number2
  line.number(9);  // number3
  line.number(2);  // number4
  line.number(9);  // number5
  line.number(3);  // number6
  line.number(2);  // number7
  line.number(9);  // number8
  line.number(9);  // number9
  line.number(2);  // number10
  line.number(2);  // number11
  line.number(9);  // number12
  line.number(9);  // number13
  line.number(9);  // number14
  line.number(9);  // number15
  line.number(9);  // number16
  line.number(9);  // number17
  line.blanks(3);
}
constexpr Record<17> record8814_PB{"8814", 126, Count88, layout8814_PB};

static constexpr void layout8815_PB(Line& line) {
  line.number(13);  // number1
  line.number(13);  // number2
  line.number(13);  // number3
  line.number(13);  // number4
  line.number(13);  // number5
  line.number(13);  // number6
  line.number(13);  // number7
  line.number(13);  // number8
  line.blanks(18);
}
constexpr Record<8> record8815_PB{"8815", 126, Count88, layout8815_PB};

static constexpr void layout8816_PB(Line& line) {
  line.number(13);  // number1
  line.number(13);  // number2
  line.number(13);  // number3
  line.number(13);  // number4
  line.number(13);  // number5
  line.blanks(57);
}
constexpr Record<5> record8816_PB{"8816", 126, Count88, layout8816_PB};

static constexpr void layout8817_PB(Line& line) {
  line.number(9);  // number1
  line.number(9);  // number2
  line.number(9);  // number3
  line.number(2);  // number4
  line.number(9);  // number5
  line.number(9);  // number6
  line.number(9);  // number7
  line.number(9);  // number8
  line.number(9);  // number9
  line.number(9);  // number10
  line.number(9);  // number11
  line.number(9);  // number12
  line.number(9);  // number13
  line.number(9);  // number14
  line.blanks(3);
}
constexpr Record<14> record8817_PB{"8817", 126, Count88, layout8817_PB};

static constexpr void layout8819_PB(Line& line) {
  line.number(6);   // number1
  line.number(14);  // number2
  line.text(2);     // text3
  line.text(20);    // text4
  line.number(20);  // number5
  line.number(20);  // number6
  line.number(2);   // number7
  line.blanks(38);
}
constexpr Record<7> record8819_PB{"8819", 126, Count88, layout8819_PB};

static constexpr void layout8820_PB(Line& line) {
  line.number(6);   // number1
  line.number(2);   // number2
  line.number(14);  // number3
  line.number(7);   // number4
  line.blanks(93);
}
constexpr Record<4> record8820_PB{"8820", 126, Count88, layout8820_PB};

static constexpr void layout8821_PB(Line& line) {
  line.number(6);   // number1
  line.number(13);  // number2
  line.number(13);  // number3
  line.number(13);  // number4
  line.blanks(77);
}
constexpr Record<4> record8821_PB{"8821", 126, Count88, layout8821_PB};

static constexpr void layout8823_PB(Line& line) {
  line.number(6);   // number1
  line.number(13);  // number2
  line.blanks(103);
}
constexpr Record<2> record8823_PB{"8823", 126, Count88, layout8823_PB};

static constexpr void layout8825_PB(Line& line) {
  line.number(13);  // number1
  line.text(13);    // text2
  line.number(13);  // number3
  line.number(13);  // number4
  line.number(13);  // number5
  line.number(13);  // number6
  line.number(1);   // number7
  line.blanks(43);
}
constexpr Record<7> record8825_PB{"8825", 126, Count88, layout8825_PB};

}  // namespace quelvaro
