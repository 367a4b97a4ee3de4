#include <doctest.h>

#include "host/host.h"
#include "system/system.h"

namespace {

bool listsCfop(std::string_view file, std::string_view code) {
  const ReferenceFile cfop{"cfop.res", file};
  return Verifica_CFOP(Input{code});
}

}  // namespace

TEST_CASE_FIXTURE(Session,
                  "a CFOP is looked up in the first columns of every line but the header") {
  struct Case {
    std::string file;
    std::string code;
    bool listed;
  };
  for (const Case& c : std::vector<Case>{
           {"CFOP\r\n1102\r\n5102 Venda\r\n6102\r\n", "5102", true},
           {"CFOP\n51020\n", "5102", true},
           {"CFOP\n51020\n", "51020", false},
           {"CFOP\n5102\n", " 5102", false},
           {"CFOP\n5102\n", "510", false},
           {"CFOP\n510\r\n", "510", true},
           {"CFOP\n510\n", "5102", false},
           {"CFOP\n5102", "5102", true},
           {"CFOP\n\r51\r02\n", "5102", true},
           {"CFOP\r5102\r", "5102", false},
           {"5102\n1102\n", "5102", false},
           {"5102", "5102", false},
           {"", "", false},
           {"CFOP\n5102\n", "", false},
           {"CFOP\n\r\n5102\n", "", true},
           {"CFOP\n1102\n\x1A\n5102\n", "5102", false},
           {"CFOP\n1102\n\x1A", "", false},
           {"CFOP\n5102\x1A", "5102", true},
           {{"CFOP\n\0\xFF\0\n", 9}, {"\0ÿ\0", 4}, true},
       }) {
    CAPTURE(c.file);
    CHECK(listsCfop(c.file, c.code) == c.listed);
  }
}

TEST_CASE_FIXTURE(Session, "an NCM code is looked up by its digits") {
  const ReferenceFile ncm{"ncm.res", "NCM\r\n090121009 Café\r\n"};
  CHECK(Verifica_NCM(Input{"0901.21.00"}));
  CHECK_FALSE(Verifica_NCM(Input{"090121009"}));
  CHECK_FALSE(Verifica_NCM(Input{"0901"}));
  CHECK_FALSE(Verifica_NCM(Input{"none"}));
}

TEST_CASE_FIXTURE(Session, "lines may be huge and may straddle the blocks that are read") {
  for (std::size_t header = 65536 - 7; header <= 65536; ++header) {
    CHECK(listsCfop(zeros(header) + "\n5102\r\n", "5102"));
    CHECK_FALSE(listsCfop("CFOP\n" + zeros(header - 4) + "5102\n", "5102"));
  }
  CHECK(listsCfop("CFOP\n" + zeros(3'000'000) + "\n5102", "5102"));
  CHECK_FALSE(listsCfop("CFOP\n\x1A" + zeros(100'000) + "\n5102", "5102"));
}

TEST_CASE("look-ups need an open session") {
  const ReferenceFile cfop{"cfop.res", "CFOP\n5102\n"};
  CHECK_FALSE(Verifica_CFOP(Input{"5102"}));
  {
    const Session session;
    CHECK(Verifica_CFOP(Input{"5102"}));
  }
  CHECK_FALSE(Verifica_CFOP(Input{"5102"}));
}

TEST_CASE_FIXTURE(Session,
                  "a missing file or a folder in its place is false, and no handle leaks") {
  const auto handle = nextFreeHandle();
  CHECK(listsCfop("CFOP\n5102\n", "5102"));
  CHECK_FALSE(Verifica_CFOP(Input{"5102"}));

  const auto folder = executableFolder() / "cfop.res";
  std::filesystem::create_directory(folder);
  CHECK_FALSE(Verifica_CFOP(Input{"5102"}));
  std::filesystem::remove(folder);
  CHECK(nextFreeHandle() == handle);
}
