// Errors quote record 10's period in the short date format that the user had at load.
#include <doctest.h>

#include <clocale>
#include <cstdlib>

#include "host/samples.h"
#include "system/system.h"

namespace {

// How the library quotes the period from 2 January of the year 19 to Sunday, 3 February 2019.
std::string quotedPeriod(const LibraryCopy& library) {
  library.find(Inicia_SIntegra, "Inicia_SIntegra")();
  Builder{library.find(Registro10, "Registro10")}(
      sampleOf(Registro10).argumentsWith("7=02010019|8=03022019"));
  const std::string error =
      Builder{library.find(Registro60A, "Registro60A")}({"01012020", "", "", ""});
  return error.substr(error.rfind(": ") + 2);
}

}  // namespace

#ifdef _WIN32

namespace {

std::string periodWhenLoadedWith(const std::string& format) {
  std::string usersFormat(80, '\0');
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, usersFormat.data(), 80);
  REQUIRE(SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, format.c_str()));
  const LibraryCopy library;
  SetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, usersFormat.c_str());
  return quotedPeriod(library);
}

}  // namespace

TEST_CASE("the period follows the user's short date format") {
  CHECK(periodWhenLoadedWith("dd/MM/yyyy") == "de 02/01/0019 até 03/02/2019");
  CHECK(periodWhenLoadedWith("M/d/yy") == "de 1/2/19 até 2/3/19");
  CHECK(periodWhenLoadedWith("ddd d 'de' MMMM ''yy") ==
        "de qua. 2 de janeiro '19 até dom. 3 de fevereiro '19");
  // Room for 255 characters, of which the message takes 122 before the period.
  const std::string cut = periodWhenLoadedWith("d" + std::string(70, '.'));
  CHECK(cut == "de 2" + std::string(70, '.') + " até 3" + std::string(53, '.'));
}

#else

namespace {

std::string periodWhenLoadedWith(const char* locale) {
  setenv("LOCPATH", LOCALES, 1);
  setenv("LC_ALL", locale, 1);
  const LibraryCopy library;
  setenv("LC_ALL", "C", 1);
  unsetenv("LOCPATH");
  CHECK(std::string{std::setlocale(LC_ALL, nullptr)} == "C");
  return quotedPeriod(library);
}

}  // namespace

// glibc's newlocale never frees its copy of LOCPATH.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
  return "leak:argz_add_sep";
}

TEST_CASE("the period follows the user's short date format") {
  for (const char* locale : {"C", "POSIX", "C.UTF-8", "xx_XX.UTF-8"}) {
    CHECK(periodWhenLoadedWith(locale) == "de 02/01/0019 até 03/02/2019");
  }
  CHECK(periodWhenLoadedWith("de_DE.UTF-8") == "de 02.01.0019 até 03.02.2019");
  CHECK(periodWhenLoadedWith("ja_JP.UTF-8") == "de 0019?01?02? até 2019?02?03?");
}

#endif
