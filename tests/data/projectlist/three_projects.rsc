Number= 0
Number= 0
