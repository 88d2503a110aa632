// What the chip code that both libraries share needs of a chip: each chip's
// document (CTZ2kDocument of either library) implements this interface next
// to its document base. The shared code reaches a chip only through it, its
// traits (chip_traits.h) and the model types: it includes no chip header, so
// it is compiled once for both libraries.
//
// Who calls what: the shared pages (CA9IntcView, CUartView) find the
// interface on their document with a dynamic_cast; the shared document steps
// (chip_operations.h: settings load, generation, check, UART kernel objects,
// and the categories, channels and control maps the pages show) take it as
// an argument from the chip document's own thin members. The chip's answers
// need no interface: its GetParam names its answering operations
// (param_chain.h), which call the shared answers over the model types
// (chip_answers.h, uart_answers.h).
//
// Who owns what: every pointer answered belongs to the document's settings or
// configuration and stays valid until the document's next settings load,
// Reset or model release; nobody deletes it. Each member answers null (or the
// empty value named) while the document has no settings or configuration, so
// a page shown on a document without a model shows nothing rather than
// failing.
#pragma once

#include <vector>

#include "chip_check.h"
#include "chip_traits.h"
#include "intc_record.h"
#include "uart_record.h"

class CCortexARConfigs;
class CCortexARSettings;
namespace CPU {
class CQRINDeviceDriver;
}

class IChipDocument {
 public:
  // The chip's constexpr traits value; the same for the document's whole
  // life, also without a model.
  virtual const ChipTraits& GetChipTraits() const = 0;

  // The document's settings and configuration as their family types (the
  // chip's own classes); null without a model.
  virtual CCortexARSettings* GetChipSettings() const = 0;
  virtual CCortexARConfigs* GetChipConfigs() const = 0;

  // The configuration's interrupt-controller record and its UART records
  // (one per UART element of the project, or per channel of a new one); null
  // without a configuration.
  virtual CIntc* GetIntcRecord() const = 0;
  virtual std::vector<CUart>* GetUartRecords() const = 0;

  // The chip's own parts of the generation and the check, asked only while
  // the document has settings and a configuration: the timer's device driver
  // when its lists are to run (null when the timer is not used), whether and
  // by which rule the timer's level is checked, and the levels a used UART
  // channel may have.
  virtual const CPU::CQRINDeviceDriver* GetTimerDriverToRun() const = 0;
  virtual TimerLevelCheck GetTimerLevelCheck() const = 0;
  virtual LevelRule GetUartLevelRule() const = 0;

 protected:
  // Never deleted through the interface: the document's owner deletes it as
  // the document it is.
  ~IChipDocument() = default;
};
