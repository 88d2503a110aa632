// Dialog and control identifiers of the pages both chip libraries have.
#pragma once

// Interrupt-controller page.
#define IDD_INTC_PAGE 1020
#define IDC_INTC_BITS 1011
#define IDC_INTC_BITS_SPIN 1012
#define IDC_INTC_MASK 1013
#define IDC_INTC_USE 1014

// UART page.
#define IDD_UART_PAGE 9002
#define IDC_UART_USE 9001
#define IDC_UART_ID 9007
#define IDC_UART_TXBUF 9008
#define IDC_UART_TXBUF_SPIN 9009
#define IDC_UART_RXBUF 9010
#define IDC_UART_RXBUF_SPIN 9011
#define IDC_UART_XOFF 9012
#define IDC_UART_XOFF_SPIN 9013
#define IDC_UART_XON 9014
#define IDC_UART_XON_SPIN 9015
#define IDC_UART_GROUP 9016
#define IDC_UART_CLOCK 9017
#define IDC_UART_RXTRG 9081
#define IDC_UART_TXTRG 9082
#define IDC_UART_LEVEL 9085
#define IDC_UART_LEVEL_SPIN 9086
#define IDC_UART_FIFO 9087
#define IDC_UART_CLOCK_SPIN 9088
