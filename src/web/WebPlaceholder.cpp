namespace dialtaly { void webPlaceholder() {} }
