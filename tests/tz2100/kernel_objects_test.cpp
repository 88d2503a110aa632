/*
 * Checks the messages by which CTZ2kDocument adds, removes and updates kernel objects in the host
 * for timers and UARTs. The fixture hooks host.onMessage and copies what it needs from each record
 * into a Sent entry; the tests then call the static Notify and Update methods and compare the
 * collected entries. Timer ISRs go out as copies carrying the requested level. UART ISRs are the
 * settings' own records, so the level sent with them also stays in the settings.
 */
#include "model/kernel/dev.h"
#include "model/kernel/event_flag.h"
#include "model/kernel/isr.h"
#include "plugin_fixture.h"

using namespace tz2100;

namespace {

// One object message as the host saw it while the record was valid.
struct Sent {
  UINT code;
  uint32_t kind;
  std::string id;
  uint32_t imask;  // ISRs only
  bool externaluse;
  // Kept only to compare addresses. It must not be followed after the message, since a record that
  // was sent as a copy may no longer exist.
  const void* record;
  std::string handler;  // ISRs only
};

class Tz2100ObjectsTest : public Tz2100PluginTest {
 protected:
  void SetUp() override {
    Tz2100PluginTest::SetUp();
    host.onMessage = [this](const pelkhost::HostMessage& m) {
      // Lets through only the codes from add to update, so that the exact message counts in the
      // tests are not disturbed by other traffic.
      if (m.code < QRINP_MSG_ADD_OBJECT || m.code > QRINP_MSG_UPDATE_OBJECT) return;
      Sent s{m.code, m.objectKind, "", 0, false, m.objectRecord, ""};
      // The record arrives as an untyped pointer. What all kinds share is read through the base
      // class; the derived type is chosen by objectKind, and a wrong pairing there would read the
      // wrong fields.
      const auto* base = static_cast<const Kernel::CQRINKernelObjBase*>(m.objectRecord);
      s.externaluse = base->externaluse;
      if (m.objectKind == QRINP_KOBJ_ISR) {
        const auto* isr = static_cast<const Kernel::Vorel::CQRINIsr*>(m.objectRecord);
        s.id = isr->id.str();
        s.imask = isr->imask;
        s.handler = isr->isr.str();
      } else if (m.objectKind == QRINP_KOBJ_DEV) {
        s.id = static_cast<const Kernel::Vorel::CQRINDev*>(m.objectRecord)->id.str();
      } else if (m.objectKind == QRINP_KOBJ_FLG) {
        s.id = static_cast<const Kernel::Vorel::CQRINEventFlag*>(m.objectRecord)->id.str();
      }
      sent.push_back(s);
    };
  }

  std::vector<std::string> Ids() const {
    std::vector<std::string> ids;
    for (const Sent& s : sent) ids.push_back(s.id);
    return ids;
  }

  std::vector<Sent> sent;
};

}  // namespace

TEST_F(Tz2100ObjectsTest, TimerIsrOfTheChannelWithTheLevel) {
  ASSERT_TRUE(LoadSampleSettings());
  // The last argument selects the message: true adds the object, false removes it.
  CTZ2kDocument::NotifyTimerIsr(&Document(), 2, 192, true);
  CTZ2kDocument::NotifyTimerIsr(&Document(), 2, 192, false);
  CTZ2kDocument::UpdateTimerIsr(&Document(), 1, 176);
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].code, static_cast<UINT>(QRINP_MSG_ADD_OBJECT));
  EXPECT_EQ(sent[1].code, static_cast<UINT>(QRINP_MSG_REMOVE_OBJECT));
  EXPECT_EQ(sent[2].code, static_cast<UINT>(QRINP_MSG_UPDATE_OBJECT));
  EXPECT_EQ(Ids(), (std::vector<std::string>{"ID_ISR_TIM2", "ID_ISR_TIM2", "ID_ISR_TIM1"}));
  for (const Sent& s : sent) {
    EXPECT_EQ(s.kind, static_cast<uint32_t>(QRINP_KOBJ_ISR));
    EXPECT_TRUE(s.externaluse);
  }
  EXPECT_EQ(sent[0].imask, 192u);
  EXPECT_EQ(sent[2].imask, 176u);
  // The settings' own timer ISRs stay untouched: copies are sent.
  EXPECT_EQ(Settings().GetTimerCategory()->GetIsr(2).imask, 224u);
}

TEST_F(Tz2100ObjectsTest, AnUnlistedTimerChannelSendsTheDefaultIsr) {
  ASSERT_TRUE(LoadSampleSettings());
  // The sample does not list channel 9. The message is still sent, with the ID and handler of a
  // default ISR and the level from the call.
  CTZ2kDocument::NotifyTimerIsr(&Document(), 9, 208, true);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].id, "ID_ISR");
  EXPECT_EQ(sent[0].handler, "isr_func");
  EXPECT_EQ(sent[0].imask, 208u);
  EXPECT_TRUE(sent[0].externaluse);
}

TEST_F(Tz2100ObjectsTest, UartObjectsInOrderTheIsrsBeingTheSettingsOwn) {
  ASSERT_TRUE(LoadSampleSettings());
  CTZ2kDocument::NotifyUartObjects(1, &Document(), 160, true);
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(Ids(),
            (std::vector<std::string>{"DID_UART1", "ID_FLG_UART1", "ID_ISR_UART1_RX", "ID_ISR_UART1_TX"}));
  EXPECT_EQ(sent[0].kind, static_cast<uint32_t>(QRINP_KOBJ_DEV));
  EXPECT_EQ(sent[1].kind, static_cast<uint32_t>(QRINP_KOBJ_FLG));
  EXPECT_EQ(sent[2].kind, static_cast<uint32_t>(QRINP_KOBJ_ISR));
  for (const Sent& s : sent) {
    EXPECT_EQ(s.code, static_cast<UINT>(QRINP_MSG_ADD_OBJECT));
    EXPECT_TRUE(s.externaluse);
  }
  ORMEL::CQRINOrmelVrlUart::Channel* channel = Settings().GetUartChannel(1);
  // Equal addresses prove that the host is given the record inside the settings, not a copy.
  EXPECT_EQ(sent[2].record, static_cast<const void*>(&channel->isrs[0]));
  EXPECT_EQ(sent[3].imask, 160u);

  // The list grows with each message, so it is emptied before each step to keep the counts and
  // positions valid.
  sent.clear();
  CTZ2kDocument::NotifyUartObjects(1, &Document(), 144, false);
  ASSERT_EQ(sent.size(), 4u);
  for (const Sent& s : sent) EXPECT_EQ(s.code, static_cast<UINT>(QRINP_MSG_REMOVE_OBJECT));
  // The level is passed along on removal too: 144 replaces the 160 of the add.
  EXPECT_EQ(sent[2].imask, 144u);

  sent.clear();
  CTZ2kDocument::UpdateUartObjects(1, &Document(), 192);
  ASSERT_EQ(sent.size(), 4u);
  for (const Sent& s : sent) EXPECT_EQ(s.code, static_cast<UINT>(QRINP_MSG_UPDATE_OBJECT));
  // Both ISRs in the settings now hold the new level, because updating writes into the records it
  // sends.
  EXPECT_EQ(channel->isrs[0].imask, 192u);
  EXPECT_EQ(channel->isrs[1].imask, 192u);
  EXPECT_TRUE(channel->isrs[0].externaluse);
}

TEST_F(Tz2100ObjectsTest, NothingForMissingCategoriesOrChannels) {
  ASSERT_TRUE(LoadSampleSettings());
  // Channels 4, 7 and -1 are not in the sample. Unlike an unlisted timer channel, an unlisted UART
  // channel does not fall back to default objects.
  CTZ2kDocument::NotifyUartObjects(4, &Document(), 224, true);
  CTZ2kDocument::NotifyUartObjects(-1, &Document(), 224, true);
  CTZ2kDocument::UpdateUartObjects(7, &Document(), 224);
  EXPECT_TRUE(sent.empty());
  // These settings have no timer category at all, and then not even the default ISR is sent.
  ASSERT_TRUE(LoadSettingsText(SettingsXml(
      "<chip name='TZ2100'/>",
      "<Category name='UART'><Category name='UART0'><Dev CFG_DEVID='DID_X'/></Category></Category>")));
  CTZ2kDocument::NotifyTimerIsr(&Document(), 0, 224, true);
  CTZ2kDocument::UpdateTimerIsr(&Document(), 0, 224);
  EXPECT_TRUE(sent.empty());
  // A channel without ISRs sends its device and event flag only.
  CTZ2kDocument::NotifyUartObjects(0, &Document(), 224, true);
  // The event flag is not described in these settings either, so it goes out under the default
  // ID_FLG.
  EXPECT_EQ(Ids(), (std::vector<std::string>{"DID_X", "ID_FLG"}));
}
