<?xml version="1.0" encoding="utf-8"?>
<!-- Shows a saved PelkProject file as a table in a browser. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="html" encoding="utf-8"/>
  <xsl:template match="/PelkProject">
    <html lang="ja">
      <head><title>プロジェクト</title></head>
      <body>
        <h1>プロジェクト設定</h1>
        <xsl:apply-templates select="CPU"/>
      </body>
    </html>
  </xsl:template>
  <xsl:template match="CPU">
    <h2>CPU: <xsl:value-of select="chip/@name"/> (<xsl:value-of select="chip/@target"/>)</h2>
    <table border="1">
      <tr><th>項目</th><th>値</th></tr>
      <xsl:for-each select="INTC/*|Timer/*">
        <tr><td><xsl:value-of select="name()"/></td><td><xsl:value-of select="."/></td></tr>
      </xsl:for-each>
    </table>
    <xsl:for-each select="UART">
      <h3><xsl:value-of select="@name"/> (使用: <xsl:value-of select="@enable"/>)</h3>
      <table border="1">
        <xsl:for-each select="*">
          <tr><td><xsl:value-of select="name()"/></td><td><xsl:value-of select="."/></td></tr>
        </xsl:for-each>
      </table>
    </xsl:for-each>
  </xsl:template>
</xsl:stylesheet>
