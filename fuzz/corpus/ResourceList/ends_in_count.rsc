Number= 1
Old availability              3
10 
0 
Number=