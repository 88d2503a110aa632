// The private timer's ISR and the UART channels' objects at the host.
#include "model/kernel/dev.h"
#include "model/kernel/event_flag.h"
#include "model/kernel/isr.h"
#include "plugin_fixture.h"

using namespace tz2000;

namespace {

// What the cases compare of one message, copied out while the message is handled, so that a later
// change to the sender's object cannot alter what was recorded.
struct Sent {
  UINT code;
  uint32_t kind;
  std::string id;
  uint32_t imask;
  bool externaluse;
  uint32_t intno;
};

// Records the kernel object messages that reach the host, in the order they are sent. The cases
// call the document's static notifiers directly and then look at this list.
class Tz2000ObjectsTest : public Tz2000PluginTest {
 protected:
  void SetUp() override {
    Tz2000PluginTest::SetUp();
    host.onMessage = [this](const pelkhost::HostMessage& m) {
      // Relies on the codes for add, remove and update lying together, with add the lowest and
      // update the highest. Other messages are not recorded.
      if (m.code < QRINP_MSG_ADD_OBJECT || m.code > QRINP_MSG_UPDATE_OBJECT) return;
      Sent s{m.code, m.objectKind, "", 0, false, 0};
      // The record comes as an untyped pointer. The external-use flag sits in the common base and
      // is read for each kind, while the identifier needs the cast that objectKind selects.
      s.externaluse = static_cast<const Kernel::CQRINKernelObjBase*>(m.objectRecord)->externaluse;
      if (m.objectKind == QRINP_KOBJ_ISR) {
        const auto* isr = static_cast<const Kernel::Vorel::CQRINIsr*>(m.objectRecord);
        s.id = isr->id.str();
        s.imask = isr->imask;
        s.intno = isr->intno;
      } else if (m.objectKind == QRINP_KOBJ_DEV) {
        s.id = static_cast<const Kernel::Vorel::CQRINDev*>(m.objectRecord)->id.str();
      } else if (m.objectKind == QRINP_KOBJ_FLG) {
        s.id = static_cast<const Kernel::Vorel::CQRINEventFlag*>(m.objectRecord)->id.str();
      }
      sent.push_back(s);
    };
  }
  std::vector<Sent> sent;
};

}  // namespace

TEST_F(Tz2000ObjectsTest, PrivateTimerIsrWithTheLevelAsACopy) {
  ASSERT_TRUE(LoadSampleSettings());
  // The last argument selects the message: true adds the ISR, false removes it.
  CA9Document::NotifyTimerIsr(&Document(), 192, true);
  CA9Document::NotifyTimerIsr(&Document(), 192, false);
  CA9Document::UpdateTimerIsr(&Document(), 176);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].code, static_cast<UINT>(QRINP_MSG_ADD_OBJECT));
  EXPECT_EQ(sent[1].code, static_cast<UINT>(QRINP_MSG_REMOVE_OBJECT));
  EXPECT_EQ(sent[2].code, static_cast<UINT>(QRINP_MSG_UPDATE_OBJECT));
  for (const Sent& s : sent) {
    EXPECT_EQ(s.kind, static_cast<uint32_t>(QRINP_KOBJ_ISR));
    EXPECT_EQ(s.id, "ID_ISR_PTIM");
    EXPECT_EQ(s.intno, 29u);
    EXPECT_TRUE(s.externaluse);
  }
  EXPECT_EQ(sent[0].imask, 192u);
  EXPECT_EQ(sent[2].imask, 176u);
  // The levels 192 and 176 went out in the messages only; the ISR kept in the settings still has
  // its 240. A notifier that wrote into the settings' own object would fail here.
  EXPECT_EQ(Settings().GetTimerCategory()->GetIsr().imask, 240u);
}

TEST_F(Tz2000ObjectsTest, WithoutThePrivateTimerCategoryTheDefaultIsrIsSent) {
  // These settings have no categories at all, so there is no private timer ISR to copy from.
  ASSERT_TRUE(LoadSettingsText(SettingsXml("<chip name='TZ2000'/>", "")));
  CA9Document::NotifyTimerIsr(&Document(), 208, true);
  ASSERT_EQ(sent.size(), 1u);
  // Compared with a freshly built ISR, so the case does not depend on what the default identifier
  // is. The level and the external-use flag are still filled in.
  EXPECT_EQ(sent[0].id, Kernel::Vorel::CQRINIsr().id.str());
  EXPECT_EQ(sent[0].imask, 208u);
  EXPECT_TRUE(sent[0].externaluse);
}

TEST_F(Tz2000ObjectsTest, UartObjectsDeviceFlagThenIsrs) {
  ASSERT_TRUE(LoadSampleSettings());
  // One channel makes four messages: device, event flag, receive ISR and transmit ISR, in that
  // order.
  CTZ2kDocument::NotifyUartObjects(1, &Document(), 160, true);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].kind, static_cast<uint32_t>(QRINP_KOBJ_DEV));
  EXPECT_EQ(sent[0].id, "DID_UART1");
  EXPECT_EQ(sent[1].kind, static_cast<uint32_t>(QRINP_KOBJ_FLG));
  EXPECT_EQ(sent[2].id, "ID_ISR_UART1_RX");
  EXPECT_EQ(sent[3].id, "ID_ISR_UART1_TX");
  EXPECT_EQ(sent[3].imask, 160u);
  for (const Sent& s : sent) EXPECT_EQ(s.code, static_cast<UINT>(QRINP_MSG_ADD_OBJECT));
  sent.clear();
  CTZ2kDocument::UpdateUartObjects(0, &Document(), 144);
  // An update sends three messages where adding sent four, so index 2 is the last one here.
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[2].code, static_cast<UINT>(QRINP_MSG_UPDATE_OBJECT));
  EXPECT_EQ(sent[2].imask, 144u);
  sent.clear();
  // The sample has no channel 7; such a number sends nothing.
  CTZ2kDocument::NotifyUartObjects(7, &Document(), 144, false);
  EXPECT_TRUE(sent.empty());
}
