// The UART category (Category named UART) with its channel categories.
#pragma once

#include <cstdint>
#include <vector>

#include "model/cpu/device_driver.h"
#include "model/kernel/dev.h"
#include "model/kernel/event_flag.h"
#include "model/kernel/isr.h"
#include "model/ormel/category.h"
#include "model/ormel/ui_container.h"

namespace ORMEL {

class CQRINOrmelVrlUart : public CQRINOrmelCategory {
 public:
  // One UART channel (a Category named UART<n>) with its kernel objects.
  class Channel : public CQRINOrmelCategory {
   public:
    explicit Channel(int32_t channelNumber);
    ~Channel() override;

    // The ISR list and the control map are emptied; dev and eventFlag keep
    // their values.
    void Clear() override;
    // Dev, EventFlag and Isr children load the records; any other child goes
    // through the factory.
    void Parse(const Node& node, CQRINOrmelElement* parent) override;

    // The value of the "CFG_UARTID" child, else "DID_UART<number>".
    CString GetUartId() const;
    // The value of the "CFG_UART_REG" child, else empty.
    CString GetUartReg() const;

    Kernel::Vorel::CQRINDev dev;
    Kernel::Vorel::CQRINEventFlag eventFlag;
    std::vector<Kernel::Vorel::CQRINIsr> isrs;
    int32_t number;
    // Filled by the chip settings.
    CQRINOrmelUIContainer controlMap;
  };

  CQRINOrmelVrlUart() = default;
  ~CQRINOrmelVrlUart() override;

  // The channel list is emptied; the channels go with the other children.
  void Clear() override;
  // Driver is read into the driver; a Category child (whose name is required:
  // without one the property tree's path error is thrown) becomes a channel
  // when its whole name matches "\s*(UART)(\d*)\s*", else a plain category.
  // Other children are ignored.
  void Parse(const Node& node, CQRINOrmelElement* parent) override;

  // The added channels in document order; owned by the child map.
  std::vector<Channel*> channels;
  CPU::CQRINDeviceDriver driver;
};

}  // namespace ORMEL
