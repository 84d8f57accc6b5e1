// The sample dictionary that the client's users try first: its table is read as written and its
// verbs conjugate as themselves, not as another verb of their type.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/kernel_state.h"
#include "support/engine_harness.h"
#include "support/fixture_dictionary.h"
#include "support/sample_table.h"

namespace {

using zendal_test_support::DbVerb;
using zendal_test_support::FormRow;

class SampleDictionary : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::vector<DbVerb> verbs;
    std::map<int, std::string> names;
    int badLine = 0;
    read_ = zendal_test_support::ReadSampleTable(ZENDAL_SAMPLE_TABLE, verbs, names, badLine);
    dictionary_ = std::make_unique<zendal_test_support::FixtureDictionary>("sample", verbs, names);
  }
  static void TearDownTestSuite() { dictionary_.reset(); }
  void SetUp() override {
    ASSERT_TRUE(read_) << "the sample table could not be read";
    ASSERT_TRUE(dictionary_->written());
    kernel::ResetKernelState();
    ASSERT_EQ(dictionary_->Open(), 0);
  }
  void TearDown() override { dictionary_->Close(); }

  static inline bool read_ = false;
  static inline std::unique_ptr<zendal_test_support::FixtureDictionary> dictionary_;
};

// The entries whose type once conjugated them like another verb, or whose type's default gave
// no word: each row names the form the old entry gave.
TEST_F(SampleDictionary, RetypedVerbsGiveTheirOwnForms) {
  const FormRow spanish[] = {
      {"tocar", 1, "+toque/+toques/+toque/+toquemos/+toquéis/+toquen/", "type 5: c becomes qu (type 106 gave toce)"},
  };
  zendal_test_support::ExpectForms(1, spanish);
  const FormRow romanian[] = {
      {"lega", 0, "leg/legi/l*eagå/legåm/legaTi/l*eagå/", "type 48: leg, leagå (type 17 gave låg, lågå)"},
  };
  zendal_test_support::ExpectForms(5, romanian);
  const FormRow icelandic[] = {
      {"segja", 0, "segi/segir/segir/segjum/segið/segja/", "type 43 (type 5 gave seg, segur)"},
      {"segja", 2, "s*agði/s*agðir/s*agði/s*ögðum/s*ögðuð/s*ögðu/", "sagði (type 5 gave saði)"},
      {"segja", 22, "s*agt/", "sagt (type 5 gave sat)"},
  };
  zendal_test_support::ExpectForms(28, icelandic);
  const FormRow irish[] = {
      {"bris", 21, "briseadh/", "its own verbal noun (its type gave br+s)"},
  };
  zendal_test_support::ExpectForms(30, irish);
  const FormRow albanian[] = {
      {"laj", 103, "lava/lave/lau/lamë/latë/lanë/", "the verb type 11 conjugates (it gave luaj luava)"},
  };
  zendal_test_support::ExpectForms(103, albanian);
}

}  // namespace
